/*
 * Places the main camera from the point of view that was enabled last. Enabling and disabling keep
 * the rig's list, whose back is the active camera. The rig calls Drive, which lets an enabled
 * FramingFollow move this camera's transform, runs the extensions after the follow and impulse
 * stages, and writes the summed result to the main camera. FramingFollow keeps its smoothing state
 * from one frame to the next.
 */
#include "engine/camera/virtual_camera.h"

#include "engine/assets/fields.h"
#include "engine/camera/camera_rig.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"

namespace Corvane::Engine {

void VirtualCamera::Fields(FieldList& fields) {
    fields.Add("followTarget", followTarget).Add("fieldOfView", fieldOfView).Add("impulseGain", impulseGain);
}

void VirtualCamera::OnEnable() { CameraRig::current()._cameras.push_back(this); }

void VirtualCamera::OnDisable() { std::erase(CameraRig::current()._cameras, this); }

void VirtualCamera::Drive(Camera& camera, const Vector3& impulse) {
    // A projection needs an angle that is neither closed nor flat.
    camera.fieldOfView = std::clamp(fieldOfView, 1.0f, 179.0f);

    auto* framing = object().Find<FramingFollow>();
    if (framing && framing->isEnabled() && followTarget)
        transform().setPosition(framing->Follow(*followTarget, camera));
    CameraState state{transform().position(), transform().rotation()};
    CallExtensions(CameraStage::Follow, state);

    state.positionCorrection += state.orientation * impulse * impulseGain;
    CallExtensions(CameraStage::Impulses, state);

    // Corrections go to the main camera alone, so this object's own transform does not gather up
    // shakes from frame to frame.
    camera.transform().setPosition(state.position + state.positionCorrection);
    camera.transform().setRotation(state.orientation * state.orientationCorrection);
}

void VirtualCamera::CallExtensions(CameraStage stage, CameraState& state) const {
    for (const auto& behaviour : object().behaviours()) {
        auto* extension = dynamic_cast<ICameraExtension*>(behaviour.get());
        if (extension && behaviour->isEnabled()) extension->AfterStage(stage, state);
    }
}

void FramingFollow::Fields(FieldList& fields) {
    fields.Add("cameraDistance", cameraDistance).Add("screenX", screenX).Add("screenY", screenY);
    fields.Add("damping", damping).Add("cutDistance", cutDistance).Add("shiftTime", shiftTime);
}

Vector3 FramingFollow::Follow(Transform& target, const Camera& camera) {
    constexpr float lagLeftAfterDamping = 0.01f;
    const Vector3 position = target.position();
    const Vector2 wantedScreenPoint(screenX, screenY);
    // Written with ! so that a NaN distance cuts too.
    if (_target.get() != &target || damping <= 0 || !(glm::distance(position, _targetPosition) <= cutDistance)) {
        _focus = position;
        _screenPoint = wantedScreenPoint;
    } else if (Time::deltaTime() > 0) {
        // Exact for a target that moves evenly through the frame, so uneven frame times cause no judder.
        const float decay = -std::log(lagLeftAfterDamping) * Time::deltaTime() / damping;
        // A focus that decays like this trails an even mover by step / decay. With damping 0.5, a
        // frame of 0.1 s and a step of 1, decay is about 0.92 and the lag about 1.09; starting on
        // the target, the focus advances about 0.35.
        const Vector3 steadyLag = (position - _targetPosition) / decay;
        _focus = position - steadyLag + (_focus - _targetPosition + steadyLag) * std::exp(-decay);
        _screenPoint = shiftTime > 0 ? glm::mix(wantedScreenPoint, _screenPoint,
                                                std::pow(lagLeftAfterDamping, Time::deltaTime() / shiftTime))
                                     : wantedScreenPoint;
    }
    _target = &target;
    _targetPosition = position;

    // Screen point (0.75, 0.25) becomes (0.5, 0.5), right of and above the centre, as the y axis
    // flips.
    const Vector2 onScreen =
        Vector2(2 * _screenPoint.x - 1, 1 - 2 * _screenPoint.y) * camera.HalfExtentsAt(cameraDistance);
    return _focus - transform().rotation() * Vector3(onScreen, cameraDistance);
}

}  // namespace Corvane::Engine
