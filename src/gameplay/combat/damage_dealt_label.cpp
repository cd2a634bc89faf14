/*
 * Builds the rise and the fade once and replays them for later numbers, so a label can be used
 * again.
 */
#include "gameplay/combat/damage_dealt_label.h"

#include "engine/tween/tweens.h"
#include "engine/widgets/label.h"

namespace Corvane {

void DamageDealtLabel::OnCreate() {
    constexpr float rise = 1;
    constexpr float riseTime = 0.3f;
    constexpr float fadeTime = 0.2f;

    _label = &object().GetInChildren<Label>();
    Transform& text = _label->transform();
    _sequence =
        Tweens::Sequence(*this)
            .Append(Tweens::MoveLocalY(text, text.localPosition().y + rise, riseTime))
            .Append(Tweens::Value(*this, 1.0f, 0.0f, fadeTime, [this](float alpha) { _label->color.a = alpha; }))
            .OnComplete([this] { Finish(); })
            .Kept()
            .Pause();
}

void DamageDealtLabel::Play(int damage, bool /*isCritical*/, Color color, std::function<void()> onFinishedAction) {
    _label->setText(std::to_string(damage));
    // Sets the alpha too, which the last fade took down to 0.
    _label->color = color;
    _onFinishedAction = std::move(onFinishedAction);
    _sequence.Play();
}

void DamageDealtLabel::Finish() {
    // Rewinds before the callback, which may give the label away for its next use.
    _sequence.Rewind();
    // The member is emptied before the call, so the action runs once and may itself set a new one
    // through Play.
    if (const auto action = std::exchange(_onFinishedAction, {})) action();
}

}  // namespace Corvane
