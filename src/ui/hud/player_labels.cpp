#include "ui/hud/player_labels.h"

#include <fmt/core.h>

#include "engine/assets/fields.h"

namespace Corvane {
namespace {

// The general form of a single-precision number: seven significant digits at most, so that a percentage of health
// shows as 117.7 and not with the tail of its binary value.
std::string InGeneralForm(float value) { return fmt::format("{:.7g}", value); }

}  // namespace

void PlayerHealthLabel::OnHealth(GameEntity* entity, float value) {
    _label->setText(_localization->GetLocalizedTextFormatted("health_of_max", InGeneralForm(value),
                                                             InGeneralForm(entity->maxHealth().value)));
}

void PlayerHealthLabel::OnCreate() {
    _label = &object().Get<Label>();
    player().AddHealthListener(this);
    if (player().hasHealth()) OnHealth(&player(), player().health().value);
}

void PlayerLevelLabel::OnCreate() {
    _label = &object().Get<Label>();
    player().AddLevelListener(this);
    if (player().hasLevel()) OnLevel(&player(), player().level().value);
}

void PlayerCoinsLabel::Fields(FieldList& fields) { fields.Require("label", label); }

void PlayerCoinsLabel::OnCreate() {
    player().AddCoinsListener(this);
    if (player().hasCoins()) SetLabel(player().coins().value);
}

void EnemiesKilledLabel::OnAnyEnemiesKilled(GameEntity* /*entity*/, int value) {
    _label->setText(_localization->GetLocalizedTextFormatted("score", value));
}

void EnemiesKilledLabel::OnCreate() {
    _label = &object().Get<Label>();
    _contexts->game.CreateEntity()->AddAnyEnemiesKilledListener(this);
    OnAnyEnemiesKilled(nullptr, 0);
}

}  // namespace Corvane
