/*
 * Plays short interface effects built on two shared pieces, RollValue for numbers that count and
 * Tremble for a shake. The effects with a Play first stop their earlier run, so that two runs
 * don't move or write the same thing. The window effect instead keeps one paused tween and
 * restarts it when the window opens.
 */
#include "ui/effects/ui_effects.h"

#include "common/gui/modal_window.h"
#include "engine/assets/fields.h"
#include "engine/core/time.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/widget_tweens.h"

namespace Corvane {
namespace {

constexpr float fadeSeconds = 0.3f;
constexpr float riseSeconds = 0.5f;
constexpr float riseDistance = 100;

}  // namespace

Routine RollValue(int startValue, int endValue, float duration, float delay, std::function<void(int)> show) {
    co_await WaitSeconds(delay);
    // Taken after the wait, so the delay uses up none of the duration.
    const double began = Time::realTime();
    while (Time::realTime() < began + duration) {
        const double progress = (Time::realTime() - began) / duration;
        // Rounds down in both directions: a third of the way from 10 to 20 shows 13, and from 20
        // to 10 shows 16.
        show(TruncateToInt(std::floor(std::lerp(startValue, endValue, progress))));
        co_await NextFrame();
    }
    // The loop stops short of the end, so the exact end value is shown here. A duration of 0 skips
    // the loop, and with it the division.
    show(endValue);
}

Tween Tremble(Transform& target, float duration) {
    return Tweens::ShakePosition(target, {.strength = {0, 5, 0}, .vibrato = 30, .randomness = 90}, duration);
}

void DisplayFloatingValueBehaviour::Fields(FieldList& fields) {
    fields.Add("startDelay", startDelay).Add("duration", duration, "Until it begins to rise");
}

void DisplayFloatingValueBehaviour::Play(const Vector3& worldPosition, std::string value,
                                         std::function<void()> onFinishedCallback) {
    _sequence.Kill();
    _label->color.a = 0;
    _label->setText(std::move(value));
    transform().setPosition(worldPosition);
    object().setActive(true);

    // Relative to the position set above. With the defaults the label fades in from 0.4 s, then
    // rises and fades out from 0.9 s. The rise outlasts the fade, so the sequence completes at 1.4
    // s.
    const Tween rise = Tweens::MoveLocalY(transform(), riseDistance, riseSeconds).Relative().WithEase(Ease::InCubic);
    _sequence = Tweens::Sequence(*this)
                    .Insert(startDelay, WidgetTweens::Fade(*_label, _defaultColor.a, fadeSeconds))
                    .Insert(startDelay + duration, WidgetTweens::Fade(*_label, 0, fadeSeconds))
                    .Insert(startDelay + duration, rise)
                    .OnComplete(std::move(onFinishedCallback));
}

void DisplayFloatingValueBehaviour::OnCreate() {
    _label = &object().Get<Label>();
    _defaultColor = _label->color;
}

void ProgressValueBehaviour::Fields(FieldList& fields) { fields.Add("delay", delay).Add("duration", duration); }

void ProgressValueBehaviour::Play(int startValue, int targetValue) {
    Routines::StopAll(*this);
    const auto show = [this](int value) { setDisplayedValue(value); };
    Routines::Start(*this, RollValue(startValue, targetValue, duration, delay, show));
}

void ShakeRectBehaviour::Fields(FieldList& fields) {
    fields.Add("startDelay", startDelay).Add("shakeDuration", shakeDuration);
}

// A new shake each time: a kept one would return to where the object stood before the screen was resized.
void ShakeRectBehaviour::Play() {
    // Without the rewind the new shake would take a displaced position as its centre.
    if (_sequence.isPlaying()) _sequence.Rewind().Kill();
    _sequence = Tremble(transform(), shakeDuration).WithDelay(startDelay);
}

void WindowTweenBehaviour::Fields(FieldList& fields) { fields.Add("Duration", Duration); }

void WindowTweenBehaviour::OnCreate() {
    const Ref<GUI::ModalWindow> window = object().FindInParents<GUI::ModalWindow>();
    window->opened.Add(this, &WindowTweenBehaviour::Window_Opened);
    const Vector3 fullSize = transform().localScale();
    _inTween = Tweens::Scale(transform(), fullSize, Duration).From(0.0f).WithEase(Ease::OutBack);
    // Unscaled, so it also plays while game time is stopped. Kept, so it is still there to restart
    // after it has finished.
    _inTween.Unscaled().Kept().Pause();
}

}  // namespace Corvane
