/*
 * Keeps objects aligned with the camera or with an entity. FaceTowardsMainCamera hears of the
 * camera through an entity that it creates on enable and destroys on disable, while
 * LookAtMainCamera and FollowEntityPosition set their transforms themselves in the late update.
 * PlayAnimationOnEnable only restarts its tween.
 */
#include "game_core/camera/world_followers.h"

#include "engine/assets/fields.h"
#include "engine/injection/container.h"
#include "engine/render/camera.h"
#include "engine/tween/tween_animation.h"

namespace Corvane {

void FaceTowardsMainCamera::Inject(Container& container) { container.Fill(_contexts); }

// It listens only while it runs, so that the objects waiting in a pool hold no entities.
void FaceTowardsMainCamera::OnEnable() {
    _listener = _contexts->game.CreateEntity();
    _listener->AddCameraTransformListener(this);
    // Aligned at once, since the listener is not called before the notifying system next runs.
    if (const Camera* camera = Camera::main()) transform().setRotation(camera->transform().rotation());
}

void FaceTowardsMainCamera::OnCameraTransform(Transform* cameraTransform) {
    // The dot product is the cosine of half the angle between the two, so turns below about 0.16
    // degrees are skipped.
    if (glm::dot(transform().rotation(), cameraTransform->rotation()) > 0.999999f) return;
    transform().setRotation(cameraTransform->rotation());
}

void FaceTowardsMainCamera::OnDisable() {
    if (_listener) _listener->Destroy();
}

void LookAtMainCamera::OnLateUpdate() {
    if (const Camera* camera = Camera::main()) transform().LookAt(camera->transform().position());
}

void FollowEntityPosition::Fields(FieldList& fields) { fields.Add("offset", offset); }

// Late, so that this frame's ticks have moved the entity.
void FollowEntityPosition::OnLateUpdate() {
    if (!_entity || !_entity->hasView() || !_entity->view().view) return;
    // The simulated position runs ahead of the shown one. With the view and the position at 10 and
    // the interpolated position at 9.6, the lag is 0.4 and the object lands at 9.6 plus the
    // offset.
    const Vector3 lag = _entity->hasInterpolatedPosition()
                            ? _entity->position().value - _entity->interpolatedPosition().value
                            : Vector3();
    transform().setPosition(_entity->view().view->transform().position() - lag + offset);
}

void PlayAnimationOnEnable::Fields(FieldList& fields) { fields.Require("animation", animation); }

void PlayAnimationOnEnable::OnEnable() { animation->Restart(); }

}  // namespace Corvane
