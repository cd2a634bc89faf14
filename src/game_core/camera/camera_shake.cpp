/*
 * Moves the camera by noise and fires impulses on damage or death. StartShake runs a routine that
 * refreshes two offsets in each frame, and AfterStage adds them to the camera state's corrections.
 * The impulse classes work apart from this, through the ImpulseSource on their own object.
 */
#include "game_core/camera/camera_shake.h"

#include "engine/assets/fields.h"
#include "engine/camera/camera_rig.h"
#include "engine/core/time.h"

namespace Corvane {
namespace {

/// Each axis from -1 to 1, read from its own row of the noise.
Vector3 Noise(float time, Vector3 rows) {
    // Perlin values run from 0 to 1, so 0.5 becomes 0 and 0.25 becomes -0.5.
    return Vector3(PerlinNoise(time, rows.x), PerlinNoise(time, rows.y), PerlinNoise(time, rows.z)) * 2.0f - 1.0f;
}

}  // namespace

void CameraShakeExtension::Fields(FieldList& fields) {
    fields.Add("maxPositionOffset", maxPositionOffset)
        .Add("maxRotationOffset", maxRotationOffset)
        .Add("duration", duration)
        .Add("frequency", frequency)
        .Require("powerCurve", powerCurve);
}

void CameraShakeExtension::StartShake() {
    // Two routines at once would overwrite each other's offsets.
    _shake.Stop();
    _shake = Routines::Start(*this, Shake());
}

Routine CameraShakeExtension::Shake() {
    float elapsed = 0;
    // The body runs at least once, so a duration of 0 still shakes for one frame, at the curve's
    // end.
    do {
        elapsed += Time::deltaTime();
        const float power = powerCurve.Evaluate(duration > 0 ? elapsed / duration : 1);
        const float time = Time::time() * frequency;
        _positionOffset = maxPositionOffset * power * Noise(time, {0, 16, 23});
        _rotationOffset = FromEuler(maxRotationOffset * power * Noise(time, {44, 51, 77}));
        co_await NextFrame();
    } while (elapsed < duration);
    // Without this the last offset would stay on the camera after the shake.
    _positionOffset = {};
    _rotationOffset = {};
}

void CameraShakeExtension::AfterStage(CameraStage /*stage*/, CameraState& state) {
    state.positionCorrection += _positionOffset;
    state.orientationCorrection *= _rotationOffset;
}

void CameraShakeOnKilled::OnKilled(GameEntity* /*entity*/) { object().Get<ImpulseSource>().GenerateImpulse(); }

void GenerateImpulseOnHealthLost::RegisterEventListeners(GameEntity* entity) {
    _previousHealth = entity->hasHealth() ? entity->health().value : 0;
    entity->AddHealthListener(this);
}

void GenerateImpulseOnHealthLost::OnHealth(GameEntity* /*entity*/, float value) {
    // The exchange stores the new health and returns the old: 100 to 80 fires, 80 to 90 only
    // updates the stored value.
    if (value < std::exchange(_previousHealth, value)) object().Get<ImpulseSource>().GenerateImpulse();
}

}  // namespace Corvane
