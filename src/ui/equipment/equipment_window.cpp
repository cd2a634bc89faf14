/*
 * Logs openings of the window and ties coin changes and upgrades to their effects. The last known
 * amount of coins is kept in _coins even while the window is closed, which lets the counter start
 * from the right figure later.
 */
#include "ui/equipment/equipment_window.h"

namespace Corvane {

void LogEquipmentWindowOpenedAnalytics::OnCreate() {
    object().Get<GUI::Window>().opened.Add(this, [this] { _analyticsService->LogEvent("equipmentWindowOpened"); });
}

void EquipmentEffects::Fields(FieldList& fields) {
    fields.Require("slot", slot).Require("coinCounter", coinCounter).Require("refusal", refusal);
    fields.Require("gainLabel", gainLabel).Require("sparks", sparks).Require("upgradePoint", upgradePoint);
    fields.Add("sparkCount", sparkCount);
}

void EquipmentEffects::OnCoins(GameEntity* /*entity*/, int value) {
    // Going from 100 to 80 plays that change in an active window; otherwise only the 80 is stored.
    const int previous = std::exchange(_coins, value);
    if (_window->isActive()) coinCounter->Play(previous, value);
}

void EquipmentEffects::OnCreate() {
    _window = &object().Get<GUI::Window>();
    _window->opened.Add(this, [this] { coinCounter->setDisplayedValue(_coins); });
    slot->upgraded.Add(*this, [this](int gain) { OnUpgraded(gain); });
    slot->upgradeRefused.Add(*this, [this] { refusal->Play(); });
    // Read before listening, so the first change has a true previous amount.
    _coins = player().coins().value;
    player().AddCoinsListener(this);
}

void EquipmentEffects::OnUpgraded(int gain) {
    // The start point is given in the space of the sparks' parent, hence the conversion from the
    // button's position.
    const Transform& sparksSpace = sparks->object().parent()->transform();
    const Vector3 start = sparksSpace.InverseTransformPoint(slot->upgradeButton->transform().position());
    sparks->Play(start, upgradePoint->position(), sparkCount);
    gainLabel->Play(upgradePoint->position(), FormatText("+{0}", gain));
}

}  // namespace Corvane
