#include "engine/camera/camera_rig.h"

#include <numbers>

#include "engine/assets/fields.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"

namespace Corvane::Engine {

void ImpulseSource::Fields(FieldList& fields) {
    fields.Add("amplitude", impulse.amplitude).Add("duration", impulse.duration).Add("frequency", impulse.frequency);
}

void ImpulseSource::GenerateImpulse() const { CameraRig::current()._impulses.push_back({impulse}); }

void CameraRig::RunFrame() {
    const Vector3 impulse = AdvanceImpulses();
    VirtualCamera* virtualCamera = activeCamera();
    Camera* camera = virtualCamera ? Camera::main() : nullptr;
    if (camera) Log::Guard([&] { virtualCamera->Drive(*camera, impulse); });
}

// Only the strongest counts: a grenade that kills five robots must not throw the camera five times as far.
Vector3 CameraRig::AdvanceImpulses() {
    for (RunningImpulse& running : _impulses) running.age += Time::deltaTime();
    std::erase_if(_impulses, [](const RunningImpulse& running) { return running.age >= running.impulse.duration; });

    // Each axis swings at its own rate, so that the jolt does not run along a line.
    const Vector3 axisRates(1, 0.77f, 0.59f);
    Vector3 strongest;
    Vector3 phases;
    for (const auto& [impulse, age] : _impulses) {
        const float left = 1 - age / impulse.duration;
        const Vector3 reach = impulse.amplitude * left * left;
        if (SquaredLength(reach) <= SquaredLength(strongest)) continue;
        strongest = reach;
        phases = axisRates * (2 * std::numbers::pi_v<float> * impulse.frequency * age);
    }
    return strongest * glm::sin(phases);
}

}  // namespace Corvane::Engine
