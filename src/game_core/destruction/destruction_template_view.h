#pragma once

#include <functional>

#include "engine/scene/behaviour.h"
#include "engine/scene/routine.h"

namespace Corvane {

/// The effect left where something died. It goes back to its pool after its life time.
class DestructionTemplateView : public Behaviour {
public:
    float lifeTime = 1;

    void Fields(FieldList& fields) override;
    void SetAndInvokeDestroyAction(std::function<void()> destroyAction);

protected:
    // An effect that has gone back by other means must not be sent back again during its next use.
    void OnDisable() override { _pendingCall.Stop(); }

private:
    RoutineHandle _pendingCall;
};

}  // namespace Corvane
