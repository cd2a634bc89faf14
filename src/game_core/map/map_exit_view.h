#pragma once

#include "common/names.h"
#include "engine/scene/behaviour.h"
#include "entity_model/entities.h"

namespace Corvane {

/// Shows whether the room can be left, through the parameter "Open" of its object's animator.
class MapExitView : public Behaviour {
public:
    /// Active while the exit is open.
    Ref<SceneObject> openEffect;

    void Fields(FieldList& fields) override;
    void Inject(Container& container) override;

private:
    void OnUpdate() override;

    Contexts* _contexts = nullptr;
};

}  // namespace Corvane
