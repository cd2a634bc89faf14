#pragma once

#include "common/names.h"
#include "engine/scene/behaviour.h"
#include "entity_model/entities.h"

namespace Corvane::Engine {
class TweenAnimation;
}

namespace Corvane {

/// Takes the main camera's rotation whenever it is enabled, so that a flat thing lies parallel to the screen.
class FaceTowardsMainCamera : public Behaviour, public ICameraTransformListener {
public:
    void Inject(Container& container) override;
    void OnCameraTransform(Transform* cameraTransform) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    Contexts* _contexts = nullptr;
    EntityRef _listener;
};

/// Points its object at the main camera in every frame.
class LookAtMainCamera : public Behaviour {
private:
    void OnLateUpdate() override;
};

/// Keeps its object at the place where an entity is shown.
class FollowEntityPosition : public Behaviour {
public:
    Vector3 offset;

    void Fields(FieldList& fields) override;

    void Set(GameEntity* entity) { _entity = entity; }

private:
    void OnLateUpdate() override;

    EntityRef _entity;
};

/// Restarts a tween whenever it is enabled.
class PlayAnimationOnEnable : public Behaviour {
public:
    Ref<TweenAnimation> animation;

    void Fields(FieldList& fields) override;

private:
    void OnEnable() override;
};

}  // namespace Corvane
