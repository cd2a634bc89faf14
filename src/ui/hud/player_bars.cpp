/*
 * Drives the health and experience bars. Each event handler turns its value into a share from 0 to
 * 1 and passes it to SetProgress, which sends the subclass's tween there. The subclass must
 * therefore create _tween in OnCreate before any value arrives.
 */
#include "ui/hud/player_bars.h"

#include "common/utilities/text_format.h"
#include "engine/assets/fields.h"
#include "engine/widgets/widget_tweens.h"

namespace Corvane {

void PlayerBar::Fields(FieldList& fields) { fields.Add("tweenDuration", tweenDuration); }

void PlayerBar::SetProgress(float fraction) {
    _currentValue = fraction;
    _tween.RestartToward(fraction);
}

// Measured from the centre: at 0.75 of a bar 200 wide with scale 1 this gives 50, at 0.5 it gives
// 0. It uses the target share, not the fill still gliding there.
Vector2 PlayerBar::GetOffsetPosition() { return {(_currentValue - 0.5f) * rect().width() * transform().scale().y, 0}; }

void PlayerHealthBar::Fields(FieldList& fields) {
    PlayerBar::Fields(fields);
    fields.Require("fillImage", fillImage).Require("percentageLabel", percentageLabel);
}

void PlayerHealthBar::OnHealth(GameEntity* entity, float value) {
    const int wholeHealth = TruncateToInt(value);
    const float maxHealth = entity->maxHealth().value;
    // A drop from 57.9 to 57.2 changes nothing here.
    if (wholeHealth == _lastIntHealth && maxHealth == _lastMaxHealth) return;
    _lastIntHealth = wholeHealth;
    _lastMaxHealth = maxHealth;

    const float fraction = Clamp01(value / maxHealth);
    SetProgress(fraction);
    SetLabel(fraction);
}

void PlayerHealthBar::SetLabel(float fraction) {
    // A share of 0.456 reads 46%.
    percentageLabel->setText(FormatText("{0}%", RoundToInt(fraction * 100)));
}

void PlayerHealthBar::OnCreate() {
    _tween = WidgetTweens::Fill(*fillImage, 1, tweenDuration).Unscaled().Kept().Pause();
    player().AddHealthListener(this);
    // Shows the present health without waiting for the first change.
    if (player().hasHealth()) OnHealth(&player(), player().health().value);
}

// The maximum has no event of its own.
void PlayerHealthBar::OnUpdate() {
    GameEntity& shown = player();
    if (shown.hasHealth() && shown.maxHealth().value != _lastMaxHealth) OnHealth(&shown, shown.health().value);
}

void PlayerExpBar::OnExperience(GameEntity* entity, int value) {
    // The casts avoid integer division, which would turn 30 of 120 into 0 instead of 0.25.
    SetProgress(Clamp01(static_cast<float>(value) / static_cast<float>(entity->nextLevelExperience().value)));
}

void PlayerExpBar::OnCreate() {
    Image& image = object().Get<Image>();
    // Empties the bar before the first value, so it fills up from 0.
    image.OwnMaterial().SetFloat(MaterialProperty::progress, 0);
    _tween = WidgetTweens::Progress(image, 0, tweenDuration).Kept().Pause();
    player().AddExperienceListener(this);
    if (player().hasExperience()) OnExperience(&player(), player().experience().value);
}

}  // namespace Corvane
