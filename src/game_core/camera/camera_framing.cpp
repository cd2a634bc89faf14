#include "game_core/camera/camera_framing.h"

#include "engine/assets/fields.h"
#include "engine/camera/virtual_camera.h"
#include "engine/injection/container.h"
#include "engine/render/camera.h"
#include "game_core/state/game_state.h"

namespace Corvane {

void CameraFramingBehaviour::Inject(Container& container) { container.Fill(_contexts); }

void CameraFramingBehaviour::Fields(FieldList& fields) {
    fields.Add("width", width).Add("ahead", ahead).Add("behind", behind).Add("screenYInPlay", screenYInPlay);
}

float CameraFramingBehaviour::FittingHalfTangent(const Quaternion& rotation, float distance, Vector2 screenPoint,
                                                 float aspect) const {
    const Vector3 across = rotation * Axis::right;
    const Vector3 forward = rotation * Axis::forward;
    const Vector3 upTheScreen = glm::normalize(Flattened(forward));
    // Where the followed point sits, from -1 to 1 of the half extents, from the left and from the bottom.
    const Vector2 offset(2 * screenPoint.x - 1, 1 - 2 * screenPoint.y);

    // The camera stands so that the followed point sits at that offset, a share of the half extent, which itself grows
    // with the angle. So a corner q, in the camera's axes with z its depth, is in sight when on each axis
    // |q| <= t * (z -+ offset * distance), the sign going with the side that q lies on. A corner that no angle brings
    // into sight, at or behind the camera, is left out.
    const auto needed = [](float reach, float depth, float shift) {
        const float room = depth - (reach > 0 ? shift : -shift);
        return room > 0 ? std::abs(reach) / room : 0.0f;
    };
    float halfTangent = 0;
    for (const float side : {-0.5f, 0.5f}) {
        for (const float along : {-behind, ahead}) {
            const Vector3 local = glm::conjugate(rotation) * (across * side * width + upTheScreen * along);
            const float depth = local.z + distance;
            halfTangent = std::max({halfTangent, needed(local.x, depth, offset.x * distance) / aspect,
                                    needed(local.y, depth, offset.y * distance)});
        }
    }
    return halfTangent;
}

void CameraFramingBehaviour::OnCreate() {
    _camera = object().Find<VirtualCamera>();
    _framing = object().Find<FramingFollow>();
    if (_framing) _menuScreenY = _framing->screenY;
}

void CameraFramingBehaviour::PlaceFollowedPoint(float aspect) {
    const bool isInPlay = _contexts && _contexts->game.hasGameState() && IsInGameplay(_contexts->game);
    const std::pair placement(isInPlay, aspect);
    if (_placedFor == placement) return;
    _placedFor = placement;
    _framing->screenY = isInPlay && !screenYInPlay.isEmpty() ? screenYInPlay.Evaluate(aspect) : _menuScreenY;
}

void CameraFramingBehaviour::OnLateUpdate() {
    const Camera* screen = Camera::main();
    if (!_camera || !_framing || !screen) return;
    PlaceFollowedPoint(screen->aspect());
    const Fit fit{screen->aspect(),
                  _framing->cameraDistance,
                  _framing->screenPoint(),
                  {width, ahead, behind},
                  transform().rotation()};
    if (fit == _fittedTo) return;
    _fittedTo = fit;
    const float halfTangent = FittingHalfTangent(fit.rotation, fit.distance, fit.screenPoint, fit.aspect);
    _camera->fieldOfView = glm::degrees(2 * std::atan(halfTangent));
}

}  // namespace Corvane
