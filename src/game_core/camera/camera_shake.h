#pragma once

#include "engine/camera/virtual_camera.h"
#include "engine/core/curve.h"
#include "engine/scene/routine.h"
#include "game_core/views/view_binding.h"

namespace Corvane {

/// Shakes the virtual camera of its object with smooth noise.
class CameraShakeExtension : public Behaviour, public ICameraExtension {
public:
    Vector3 maxPositionOffset;
    Vector3 maxRotationOffset;
    float duration = 1;
    float frequency = 1;
    Curve powerCurve;

    void Fields(FieldList& fields) override;

    /// A shake that is under way starts again.
    void StartShake();
    void AfterStage(CameraStage stage, CameraState& state) override;

private:
    Routine Shake();

    RoutineHandle _shake;
    Vector3 _positionOffset;
    Quaternion _rotationOffset;
};

/// Fires the impulse source of its object when the entity is killed.
class CameraShakeOnKilled : public Behaviour, public IEventListener, public IKilledListener {
public:
    void RegisterEventListeners(GameEntity* entity) override { entity->AddKilledListener(this); }
    void UnregisterEventListeners(GameEntity* entity) override { entity->RemoveKilledListener(this); }
    void OnKilled(GameEntity* entity) override;
};

/// Fires the impulse source of its object whenever the entity's health falls.
class GenerateImpulseOnHealthLost : public Behaviour, public IEventListener, public IHealthListener {
public:
    void RegisterEventListeners(GameEntity* entity) override;
    void UnregisterEventListeners(GameEntity* entity) override { entity->RemoveHealthListener(this); }
    void OnHealth(GameEntity* entity, float value) override;

private:
    float _previousHealth = 0;
};

}  // namespace Corvane
