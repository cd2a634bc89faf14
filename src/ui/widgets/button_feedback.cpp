/*
 * Answers presses on a control with a sound and a change of size. The sound plays on a click that
 * the button or toggle would accept. The size follows one kept tween, run forwards on press and
 * backwards on release.
 */
#include "ui/widgets/button_feedback.h"

#include "engine/assets/fields.h"
#include "engine/audio/audio_clip.h"
#include "engine/tween/tweens.h"

namespace Corvane {
namespace {

constexpr float pressSeconds = 0.15f;

}  // namespace

void UIButtonSound::Fields(FieldList& fields) { fields.Add("clip", clip); }

void UIButtonSound::Inject(Container& container) { _soundPlayer = &container.Resolve<SoundPlayer>("UI"); }

void UIButtonSound::OnPointerClick(const PointerEvent& /*event*/) {
    const bool isButtonLive = _button && _button->interactable;
    // A toggle must also have the canvas group above it interactable, if there is one.
    const bool isToggleLive = _toggle && _toggle->interactable && (!_canvasGroup || _canvasGroup->interactable);
    if (isButtonLive || isToggleLive) PlaySound();
}

void UIButtonSound::PlaySound() {
    if (_soundPlayer) _soundPlayer->PlayClip(clip, true);
}

void UIButtonSound::OnCreate() {
    // Either control may be missing; OnPointerClick then goes by the other one.
    _button = object().Find<Button>();
    _toggle = object().Find<Toggle>();
    _canvasGroup = object().FindInParents<CanvasGroup>();
}

void ButtonTween::Fields(FieldList& fields) {
    fields.Add("target", _target, "What shrinks, if not its own object").Add("scale", scale);
}

void ButtonTween::OnPointerDown(const PointerEvent& /*event*/) {
    if (!_button->interactable) return;
    _tweenDown.Restart();
    onPointerDown.Raise();
}

void ButtonTween::OnPointerUp(const PointerEvent& /*event*/) {
    // A button that was disabled under the finger still gets its size back.
    _tweenDown.PlayBackwards();
    // The event is held back if the button was disabled during the press, so listeners can get a
    // down without an up.
    if (_button->interactable) onPointerUp.Raise();
}

void ButtonTween::OnCreate() {
    _button = &object().Get<Button>();
    // Unscaled, so the button answers at full speed even while game time is slowed.
    _tweenDown = Tweens::Scale(_target ? *_target : transform(), scale, pressSeconds).Unscaled().Kept().Pause();
}

}  // namespace Corvane
