/*
 * Runs window animations from shared assets by keeping one tween for each canvas group, found by
 * its instance id. The fade builds a new tween on each Animate, while the bouncy one builds its
 * tween once in Initialize and then only restarts or pauses it. Initialize must therefore come
 * before Animate for the bouncy kind.
 */
#include "common/gui/canvas_group_animation.h"

#include "engine/assets/fields.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/widget_tweens.h"

namespace Corvane::Common::GUI {

Tween CanvasGroupAnimation::TweenOf(const CanvasGroup& group) const {
    const auto found = _tweenCache.find(group.instanceId());
    return found == _tweenCache.end() ? Tween() : found->second;
}

void CanvasGroupAnimation::SetTween(const CanvasGroup& group, Tween tween) {
    TweenOf(group).Kill();
    // Drops the tweens of other groups that have ended or died as well, so the table does not grow
    // with each window ever shown.
    std::erase_if(_tweenCache, [](const auto& entry) { return !entry.second.isAlive(); });
    _tweenCache[group.instanceId()] = tween;
}

void CanvasGroupFadeAnimation::Fields(FieldList& fields) { fields.Add("duration", duration).Add("isIn", isIn); }

void CanvasGroupFadeAnimation::Animate(CanvasGroup& group) {
    // Jumps to the start value first: with isIn set, alpha goes to 0 and the tween brings it to 1.
    group.alpha = isIn ? 0 : 1;
    SetTween(group, WidgetTweens::Fade(group, isIn ? 1 : 0, duration).WithEase(Ease::Linear).Unscaled());
}

void CanvasGroupBouncyAnimation::Fields(FieldList& fields) {
    fields.Add("fadeDuration", fadeDuration).Add("bounceDuration", bounceDuration).Add("bounceSize", bounceSize);
}

void CanvasGroupBouncyAnimation::Initialize(CanvasGroup& group) {
    Transform& transform = group.transform();
    // The group's present alpha and scale become the end values, so Initialize must run while the
    // group still looks as it should at the end.
    const Tween fade = WidgetTweens::Fade(group, group.alpha, fadeDuration).WithEase(Ease::Linear);
    const Tween bounce = Tweens::Scale(transform, transform.localScale(), bounceDuration).WithEase(Ease::OutElastic);
    const TweenSequence both = Tweens::Sequence(group).Insert(0, fade.From(0.0f)).Insert(0, bounce.From(bounceSize));
    // Kept so that Animate can restart it after it has finished, and paused so that nothing plays
    // before then.
    SetTween(group, both.Kept().Unscaled().Pause());
}

}  // namespace Corvane::Common::GUI
