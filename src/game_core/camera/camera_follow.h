#pragma once

#include "game_core/views/view_binding.h"

namespace Corvane::Engine {
class FramingFollow;
}

namespace Corvane {

class CameraConfig;

/// Marks the child of the player's view that the camera follows.
class CameraFollowPoint : public Behaviour {};

/// Eases its object to a point ahead of where the entity faces.
class FollowPointRotationListener : public Behaviour, public IEventListener, public IInterpolatedRotationListener {
public:
    void Inject(Container& container) override;

    void RegisterEventListeners(GameEntity* entity) override { entity->AddInterpolatedRotationListener(this); }
    void UnregisterEventListeners(GameEntity* entity) override;
    void OnInterpolatedRotation(GameEntity* entity, float value) override;

private:
    void OnUpdate() override;

    CameraConfig* _cameraConfig = nullptr;
    Vector3 _targetPoint;
};

/// Keeps the virtual camera of its object at the configured distance, also when that changes during play.
class CameraDistanceBehaviour : public Behaviour {
public:
    void Inject(Container& container) override;

private:
    void OnCreate() override;
    void OnUpdate() override;

    CameraConfig* _cameraConfig = nullptr;
    Ref<FramingFollow> _camera;
};

/// Turns its object by angles about axes of the designer's choice.
class RelativeRotation : public Behaviour {
public:
    Vector3 upVector = Axis::up;
    Vector3 forwardVector = Axis::forward;
    /// In degrees about the right, the up and the forward axis.
    Vector3 rotation;

    void Fields(FieldList& fields) override;

private:
    void OnEnable() override { OnUpdate(); }
    void OnUpdate() override;

    Vector3 _lastRefreshedRotation;
};

}  // namespace Corvane
