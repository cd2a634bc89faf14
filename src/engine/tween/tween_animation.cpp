/*
 * Plays a configured tween on a transform, as a change to the placement found when the tween was
 * built. Restart builds the tween when there is no live one and otherwise reuses it, so the rest
 * placement stays that of the first build. Disabling in mid-play puts the start value back.
 */
#include "engine/tween/tween_animation.h"

#include "engine/assets/fields.h"
#include "engine/tween/tweens.h"

namespace Corvane::Engine {
namespace {

// The rest placement is captured by value, so each write starts from it and offsets do not add up
// from frame to frame.
std::function<void(const Vector3&)> WriterOf(Transform& transform, TweenAnimation::Property property) {
    switch (property) {
        case TweenAnimation::Property::Position:
            return [&, rest = transform.localPosition()](const Vector3& offset) {
                transform.setLocalPosition(rest + offset);
            };
        case TweenAnimation::Property::Rotation:
            return [&, rest = transform.localRotation()](const Vector3& angles) {
                transform.setLocalRotation(rest * FromEuler(angles));
            };
        case TweenAnimation::Property::Scale:
            break;
    }
    // Factors multiply the rest scale: 1.5 on a rest of 2 gives 3.
    return [&, rest = transform.localScale()](const Vector3& factors) { transform.setLocalScale(rest * factors); };
}

}  // namespace

void TweenAnimation::Fields(FieldList& fields) {
    fields.Add("target", target).Add("property", property).Add("motion", motion);
    fields.Add("from", from).Require("value", value).Add("duration", duration).Add("delay", delay).Add("ease", ease);
    fields.Add("loops", loops).Add("loop", loop);
    fields.Add("vibrato", vibrato).Add("elasticity", elasticity).Add("randomness", randomness);
    fields.Add("isUnscaled", isUnscaled).Add("playOnEnable", playOnEnable);
}

void TweenAnimation::Restart() {
    if (!_tween.isAlive()) _tween = Build();
    _tween.Restart();
}

void TweenAnimation::OnEnable() {
    if (playOnEnable) Restart();
}

// A pooled object must not come back frozen in mid-swing.
void TweenAnimation::OnDisable() {
    // A completed tween is not playing and keeps its end value.
    if (_tween.isPlaying()) _tween.Rewind();
}

Tween TweenAnimation::Build() {
    Transform& moved = target ? *target : transform();
    // The neutral value leaves the rest placement as it is: factor 1 for a scale, offset 0 for the
    // others.
    const Vector3 start = from.value_or(Vector3(property == Property::Scale ? 1 : 0));
    const auto get = [start] { return start; };
    const auto set = WriterOf(moved, property);

    const Tween tween = motion == Motion::Punch ? Tweens::Punch(moved, get, set, {value, vibrato, elasticity}, duration)
                        : motion == Motion::Shake
                            ? Tweens::Shake(moved, get, set, {value, vibrato, randomness}, duration)
                            : Tweens::To(moved, get, set, value, duration);
    tween.OwnedBy(*this).Kept().Unscaled(isUnscaled).WithEase(ease).WithDelay(delay).WithLoops(loops, loop);
    // With a start already set, the rewind in Restart writes it at once, even before the delay has
    // passed.
    return tween.ChangeStart(start);
}

}  // namespace Corvane::Engine
