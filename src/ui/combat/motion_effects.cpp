/*
 * Moves and trails for objects that are used again and again. The spinners scale their turn by the
 * frame time, and the trail switches undo in OnDisable what they turned on, so that each use
 * starts without a trail.
 */
#include "ui/combat/motion_effects.h"

#include "engine/assets/fields.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/lines.h"

namespace Corvane {

void Rotate::Fields(FieldList& fields) {
    fields.Add("amount", amount, "Degrees a second about x, y and z").Add("speedFactor", speedFactor);
}

void Rotate::OnUpdate() { transform().Rotate(amount * Time::deltaTime() * speedFactor); }

void RandomRotate::Fields(FieldList& fields) { fields.Add("maxRotation", maxRotation, "In degrees a second"); }

void RandomRotate::OnEnable() {
    _eulers.x = EffectRandom::Range(0.0f, maxRotation);
    // Each draw is the lower bound of the next, so with a positive maximum x is the slowest axis
    // and z the fastest. At a maximum of 100 and x at 40, y falls between 40 and 100.
    _eulers.y = EffectRandom::Range(_eulers.x, maxRotation);
    _eulers.z = EffectRandom::Range(_eulers.y, maxRotation);
}

void RandomRotate::OnUpdate() { transform().Rotate(_eulers * Time::deltaTime()); }

void DelayedTrailRendererEnable::OnCreate() { _trail = &object().Get<TrailRenderer>(); }

void DelayedTrailRendererEnable::OnEnable() { Routines::Start(*this, EnableInNextFrame()); }

void DelayedTrailRendererEnable::OnDisable() {
    // The trail must be off before the next use, or it would already draw during the frame that
    // EnableInNextFrame waits.
    if (_trail) _trail->setEnabled(false);
}

Routine DelayedTrailRendererEnable::EnableInNextFrame() {
    co_await NextFrame();
    _trail->setEnabled(true);
}

void ProjectileTrailBehaviour::OnCreate() {
    _trail = &object().Get<TrailRenderer>();
    // Being seen starts the emission, not being enabled. OnDisable stops it, so a reused shot
    // waits to be seen again.
    _trail->becameVisible.Add(*this, [this] { _trail->isEmitting = true; });
}

void ProjectileTrailBehaviour::OnDisable() {
    if (_trail) _trail->isEmitting = false;
}

}  // namespace Corvane
