#include "gameplay/combat/damage_dealt_label.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/label.h"

namespace Corvane {

void DamageDealtLabel::Fields(FieldList& fields) { fields.Require("places", places).Add("spotRadius", spotRadius); }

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
    _label->color = color;
    _onFinishedAction = std::move(onFinishedAction);
    _isShown = true;
    _sequence.Play();
}

// The object faces the camera, so its own axes are those of the screen.
void DamageDealtLabel::StandAt(const Vector3& spot, int place) {
    const Vector2 offset = places.empty() ? Vector2() : places[static_cast<std::size_t>(place) % places.size()];
    transform().setPosition(spot + transform().rotation() * Vector3(offset, 0));
}

void DamageDealtLabel::Finish() {
    _isShown = false;
    _sequence.Rewind();
    if (const auto action = std::exchange(_onFinishedAction, {})) action();
}

void DamageNumberSpots::Place(DamageDealtLabel& number) {
    const Ref<DamageDealtLabel> added = &number;
    std::erase_if(
        _shown, [&](const Shown& shown) { return !shown.number || !shown.number->isShown() || shown.number == added; });

    const Vector3 own = number.transform().position();
    const auto near = std::ranges::find_if(_shown, [&](const Shown& shown) {
        return glm::distance(Flattened(shown.spot), Flattened(own)) < number.spotRadius;
    });
    const Vector3 spot = near == _shown.end() ? own : near->spot;
    std::vector<int> taken;
    for (const Shown& shown : _shown) {
        if (shown.spot == spot) taken.push_back(shown.place);
    }
    int place = 0;
    while (std::ranges::find(taken, place) != taken.end()) ++place;
    // With every place taken, the newest numbers take them again in turn.
    if (place >= static_cast<int>(number.places.size())) place = static_cast<int>(taken.size());
    number.StandAt(spot, place);
    _shown.push_back({added, spot, place});
}

}  // namespace Corvane
