/*
 * Warns of low health and of hits through a pulsing group, a screen frame and a camera shake.
 * Health events arrive from the player entity, while damage events cover every target and are
 * filtered with IsHitOnPlayer. The frame blends two tweens into one alpha: a base that swings
 * while health is low, and a short blink for each hit.
 */
#include "ui/hud/danger_signs.h"

#include "engine/assets/fields.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/widget_tweens.h"

namespace Corvane {
namespace {

// The length of one run; fading out and back takes two, so 1 second at speed 1.
constexpr float pulseSeconds = 0.5f;

}  // namespace

void PlayerHealthLowTween::Fields(FieldList& fields) {
    fields.Add("minAlpha", minAlpha).Add("threshold", threshold, "The share of health below which it pulses");
    fields.Add("minTweenFrequency", minTweenFrequency).Add("maxTweenFrequency", maxTweenFrequency);
}

void PlayerHealthLowTween::OnHealth(GameEntity* entity, float value) {
    const float share = value / entity->maxHealth().value;
    _isPlaying = share < threshold;
    _glow->SetEnabled(_isPlaying);
    // Health can change many times during a pulse, so a running one is not started over.
    if (_isPlaying && !_tweener.isPlaying()) _tweener.Restart();
    // With a threshold of 0.3, a share of 0.15 gives the speed halfway between the two, and 0
    // gives maxTweenFrequency. After recovery the pulse finishes at maxTweenFrequency.
    _tweener.setSpeed(_isPlaying ? Lerp(maxTweenFrequency, minTweenFrequency, share / threshold) : maxTweenFrequency);
}

void PlayerHealthLowTween::OnCreate() {
    _glow = &object().GetInChildren<FadeImage>();
    _tweener = WidgetTweens::Fade(object().Get<CanvasGroup>(), minAlpha, pulseSeconds).WithEase(Ease::InOutExpo);
    _tweener.WithLoops(Tween::forever, Loop::BackAndForth).Unscaled().Kept().OnLoop([this] { OnLoop(); }).Pause();
    // Comes last because OnHealth uses both the glow and the tween.
    player().AddHealthListener(this);
}

// After an even number of runs the group is opaque again, so the pulse ends without a jump.
void PlayerHealthLowTween::OnLoop() {
    if (!_isPlaying && _tweener.completedLoops() % 2 == 0) _tweener.Rewind();
}

void PlayerHealthPostprocessIndicator::Fields(FieldList& fields) {
    fields.Add("lowHealthTreshold", lowHealthTreshold).Add("lowHealthBlinkTime", lowHealthBlinkTime);
    fields.Add("lowHealthMinAlpha", lowHealthMinAlpha).Add("lowHealthMaxAlpha", lowHealthMaxAlpha);
    fields.Require("blinkCurve", blinkCurve, "Begins and ends at 0").Add("blinkDuration", blinkDuration);
}

void PlayerHealthPostprocessIndicator::OnHealth(GameEntity* entity, float value) {
    SetHealth(value / entity->maxHealth().value);
}

void PlayerHealthPostprocessIndicator::OnAnyDamageDealt(GameEntity* entity) {
    if (IsHitOnPlayer(_contexts->game, *entity)) _blinkTween.Restart();
}

void PlayerHealthPostprocessIndicator::SetHealth(float fraction) {
    // A share exactly at the threshold counts as low here.
    const bool isLow = fraction <= lowHealthTreshold;
    // Recolours only when the state flips, so the frame keeps its colours from content until
    // health is first low.
    if (std::exchange(_isLowHealth, isLow) != isLow) SetFrameColor(isLow ? Color{1, 0, 0} : Color{1, 1, 1});

    if (!isLow) {
        _baseAlphaTween.Rewind();
        // Set after the rewind, so a value reported by rewinding cannot remain as the base.
        _currentBaseAlpha = 0;
    } else if (!_baseAlphaTween.isPlaying()) {
        _baseAlphaTween.Restart();
    }
    // Applies the new base with the last blink value, so a flash in progress is not cut short.
    UpdateBlinkTween(_blinkTweenValue);
}

void PlayerHealthPostprocessIndicator::OnCreate() {
    _canvasGroup = &object().Get<CanvasGroup>();
    _blinkTween = Tweens::Value(*this, 0.0f, 1.0f, blinkDuration, [this](float value) { UpdateBlinkTween(value); });
    _blinkTween.Unscaled().Kept().Pause();
    _baseAlphaTween = Tweens::Value(*this, lowHealthMinAlpha, lowHealthMaxAlpha, lowHealthBlinkTime,
                                    [this](float value) { UpdateBaseAlpha(value); });
    _baseAlphaTween.WithLoops(Tween::forever, Loop::BackAndForth).Unscaled().Kept().Pause();

    player().AddHealthListener(this);
    // The listener sits on an entity of its own, since hits on anyone are reported.
    _contexts->game.CreateEntity()->AddAnyDamageDealtListener(this);
}

void PlayerHealthPostprocessIndicator::SetFrameColor(const Color& color) {
    object().ForEachInChildren<Image>([&](Image& image) { image.color = color; });
}

void PlayerHealthPostprocessIndicator::UpdateBlinkTween(float value) {
    _blinkTweenValue = value;
    // The blink fills only the room left above the base: a base of 0.4 and a curve value of 0.5
    // give 0.4 + 0.5 * 0.6 = 0.7. A curve within 0 to 1 thus keeps alpha in that range, and its
    // end at 0 returns to the base.
    _canvasGroup->alpha = _currentBaseAlpha + blinkCurve.Evaluate(value) * (1 - _currentBaseAlpha);
}

void PlayerHealthPostprocessIndicator::UpdateBaseAlpha(float value) {
    _currentBaseAlpha = value;
    UpdateBlinkTween(_blinkTweenValue);
}

void ShakeOnPlayerHealthLost::OnAnyDamageDealt(GameEntity* entity) {
    if (IsHitOnPlayer(_contexts->game, *entity)) _shaker->StartShake();
}

void ShakeOnPlayerHealthLost::OnCreate() {
    _shaker = &object().Get<CameraShakeExtension>();
    _contexts->game.CreateEntity()->AddAnyDamageDealtListener(this);
}

}  // namespace Corvane
