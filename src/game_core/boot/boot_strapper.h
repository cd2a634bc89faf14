#pragma once

#include <vector>

#include "engine/scene/routine.h"
#include "engine/scene/template.h"

namespace Corvane {

class Contexts;

/// The boot scene's one object: loads the core scene, then the others in order, and removes itself.
class BootStrapper : public Behaviour {
public:
    Scene* coreScene = nullptr;
    std::vector<Scene*> additionalScenesToLoad;

    void Fields(FieldList& fields) override;

protected:
    void OnFirstUpdate() override;

private:
    Routine LoadRoutine();
    void SetCoreSceneActive() const;
};

/// Has the main loop drop the frame after the application loses focus, so that the time away is not simulated.
class IgnoreFixedStepSystemsInNextUpdateOnOutOfFocusSetter : public Behaviour {
public:
    void Inject(Container& container) override;

protected:
    void OnApplicationFocus(bool hasFocus) override;

private:
    Contexts* _contexts = nullptr;
};

}  // namespace Corvane
