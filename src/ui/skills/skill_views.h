#pragma once

#include <map>

#include "game_core/views/view_binding.h"

namespace Corvane {

namespace Common {
class IObjectPoolService;
}
namespace Engine {
class Image;
}

/// Empties the image on or below its object between two moments of the game clock.
class TurretTimerView : public Behaviour {
public:
    void Set(float startTime, float endTime);

private:
    void OnCreate() override;
    void OnUpdate() override;

    Ref<Image> _image;
    float _startTime = 0;
    float _endTime = 0;
};

/// Floats a timer over each turret.
class TurretTimerViews : public Behaviour, public IAnyTurretListener, public IAnyTurretRemovedListener {
public:
    Template* turretViewTemplate = nullptr;

    void Fields(FieldList& fields) override;
    void Inject(Container& container) override;

    void OnAnyTurret(GameEntity* entity) override;
    void OnAnyTurretRemoved(GameEntity* entity) override;

private:
    void OnCreate() override;

    Contexts* _contexts = nullptr;
    IObjectPoolService* _objectPoolService = nullptr;
    /// By the turret's creation index, which it still has once it is destroyed.
    std::map<int, Ref<SceneObject>> _timers;
};

/// Turns a turret's head with its entity, about the head's own x axis, which must point down.
class TurretRotationListener : public Behaviour, public IEventListener, public IInterpolatedRotationListener {
public:
    void RegisterEventListeners(GameEntity* entity) override;
    void UnregisterEventListeners(GameEntity* entity) override { entity->RemoveInterpolatedRotationListener(this); }
    void OnInterpolatedRotation(GameEntity* entity, float value) override;
};

/// Scales its object to the shockwave's radius.
class ShockwaveRangeListener : public Behaviour, public IEventListener, public IRangeListener {
public:
    void RegisterEventListeners(GameEntity* entity) override;
    void UnregisterEventListeners(GameEntity* entity) override { entity->RemoveRangeListener(this); }
    void OnRange(GameEntity* /*entity*/, float value) override { transform().setLocalScale(Vector3(value)); }
};

}  // namespace Corvane
