/*
 * Steers the camera from its config and from the player's turning. A rotation event only stores a
 * new target offset, and the frame update then eases the follow point towards it, so a sharp turn
 * becomes a glide. Two separate behaviours keep the camera distance equal to the config and build
 * a rotation from angles about chosen axes.
 */
#include "game_core/camera/camera_follow.h"

#include "engine/camera/virtual_camera.h"
#include "game_core/camera/camera_config.h"

namespace Corvane {

void FollowPointRotationListener::Inject(Container& container) { container.Fill(_cameraConfig); }

void FollowPointRotationListener::UnregisterEventListeners(GameEntity* entity) {
    if (entity) entity->RemoveInterpolatedRotationListener(this);
}

void FollowPointRotationListener::OnInterpolatedRotation(GameEntity* /*entity*/, float value) {
    _targetPoint = Yaw(value) * Axis::forward * _cameraConfig->pointDistance;
}

void FollowPointRotationListener::OnUpdate() {
    // With a share of 0.1, a target 10 away is approached by 1, then by 0.9 of the remaining 9.
    // Clamping keeps the point from overshooting.
    const float share = Clamp01(_cameraConfig->prevTargetPosLerp);
    transform().setLocalPosition(Lerp(transform().localPosition(), _targetPoint, share));
}

void CameraDistanceBehaviour::Inject(Container& container) { container.Fill(_cameraConfig); }

void CameraDistanceBehaviour::OnCreate() { _camera = object().Find<FramingFollow>(); }

void CameraDistanceBehaviour::OnUpdate() {
    // Written every frame, so a changed config value takes effect while the game runs.
    if (_camera) _camera->cameraDistance = _cameraConfig->cameraDistance;
}

void RelativeRotation::Fields(FieldList& fields) {
    fields.Add("upVector", upVector).Add("forwardVector", forwardVector).Add("rotation", rotation);
}

void RelativeRotation::OnUpdate() {
    // Leaves the transform alone until the angles change; a new upVector or forwardVector by
    // itself does not refresh it.
    if (NearlyEqual(rotation, _lastRefreshedRotation)) return;
    _lastRefreshedRotation = rotation;
    // The rightmost turn applies first: z about the forward axis, then x about the side axis, then
    // y about the up axis. Reordering the factors changes the result.
    transform().setRotation(AngleAxis(rotation.y, upVector) *
                            AngleAxis(rotation.x, glm::cross(upVector, forwardVector)) *
                            AngleAxis(rotation.z, forwardVector));
}

}  // namespace Corvane
