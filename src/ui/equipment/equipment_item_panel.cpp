/*
 * Shows an item and turns taps on its buttons into requests to the game. Init binds the panel to
 * an entity and listens for its level and the player's coins, and a change of either redraws what
 * depends on it. Upgrading and equipping just create command entities, while a sale is carried out
 * here once a popup is answered. The animated variant reuses ShowItem without binding to an
 * entity, and blends a row's look into the slot's.
 */
#include "ui/equipment/equipment_item_panel.h"

#include "engine/audio/audio_clip.h"
#include "engine/tween/tweens.h"
#include "gameplay/items/equipment_item.h"
#include "gameplay/items/rarity.h"
#include "ui/popups/popup_service.h"

namespace Corvane {
namespace {

constexpr float flightSeconds = 0.25f;

bool IsUsable(const GameEntity* item) { return item && !item->isDestroy(); }

// Passes the level below the item's own: an item at level 3 sells for GetUpgradeCost(2), while its
// next upgrade costs GetUpgradeCost(3).
int SalePrice(const GameEntity& item) { return item.equipmentItem().value->GetUpgradeCost(item.level().value - 1); }

void SetAlpha(const Behaviour& part, float alpha) { part.object().Get<CanvasGroup>().alpha = alpha; }

}  // namespace

void EquipmentItemPanel::Fields(FieldList& fields) {
    fields.Require("nameLabel", nameLabel).Require("statLabel", statLabel).Require("equippedLabel", equippedLabel);
    fields.Require("upgradeCostLabel", upgradeCostLabel).Require("sellPriceLabel", sellPriceLabel);
    fields.Require("perksDescriptions", perksDescriptions).Require("itemIcon", itemIcon);
    fields.Require("upgradeButton", upgradeButton).Require("upgradeButtonSprites", upgradeButtonSprites);
    fields.Require("equipButton", equipButton).Require("sellButton", sellButton);
    fields.Add("upgradeSuccededClip", upgradeSuccededClip).Add("upgradeFailedClip", upgradeFailedClip);
}

void EquipmentItemPanel::Inject(Container& container) {
    container.Fill(_contexts, _localization, _popupService);
    _soundPlayer = &container.Resolve<SoundPlayer>("UI");
    _unaffordableMaterial = &container.Resolve<Material>("unaffordable");
    _unaffordableColor = container.Resolve<Color>("unaffordable");
}

// The entity must not be null, because AddLevelListener uses it at once. The old level listener
// goes first, while _entity still names the item it was added to.
void EquipmentItemPanel::Init(GameEntity* entity) {
    RemoveLevelListener();
    _entity = entity;
    AddLevelListener();
    // Init may run many times on one panel, and the flag keeps the coins listener to one
    // registration.
    if (!std::exchange(_followsCoins, true)) player().AddCoinsListener(this);
    RefreshValues();
}

void EquipmentItemPanel::RemoveComponentListeners() {
    RemoveLevelListener();
    // With no entity, the click handlers return at their IsUsable check.
    _entity = {};
    if (std::exchange(_followsCoins, false)) player().RemoveCoinsListener(this);
}

void EquipmentItemPanel::RefreshValues() {
    if (!IsUsable(entity())) return;
    const bool isEquipped = _entity->isEquipped();
    upgradeButton->object().setActive(isEquipped);
    equippedLabel->object().setActive(isEquipped);
    equipButton->object().setActive(!isEquipped);
    sellButton->object().setActive(!isEquipped);
    ShowItem(*_entity, "item_name", isEquipped);
}

void EquipmentItemPanel::ShowStat(bool withUpgrade) {
    const std::string stat = StatName(*_localization, *_item);
    const int value = RoundToInt(_item->GetStatValue(_level));
    statLabel->setText(withUpgrade
                           ? _localization->GetLocalizedTextFormatted("item_stat_with_gain", stat, value, StatGain())
                           : FormatText("{0} {1}", stat, value));
}

bool EquipmentItemPanel::CanAfford() const { return player().coins().value >= _upgradeCost; }

// The check for a waiting command covers the whole game context, so an upgrade of one item also
// holds back the others until its command has gone.
void EquipmentItemPanel::OnUpgradeClick() {
    if (!IsUsable(entity())) return;
    // The coins go with the next tick, so a second tap before it would be paid for with the same ones.
    if (!_contexts->game.GetGroup(GameMatcher::LevelUpEquipmentItemCommand).isEmpty()) return;

    if (!CanAfford()) {
        _soundPlayer->PlayClip(upgradeFailedClip, 1, true);
        return upgradeRefused.Raise();
    }
    _soundPlayer->PlayClip(upgradeSuccededClip, 1, true);
    _contexts->game.CreateEntity()->AddLevelUpEquipmentItemCommand(_entity->id().value);
    // _level has not been refreshed yet, so the gain is measured from the level before the
    // upgrade.
    upgraded.Raise(StatGain());
}

void EquipmentItemPanel::OnEquipClick() {
    if (!IsUsable(entity())) return;
    _contexts->game.CreateEntity()->AddEquipItemCommand(player().id().value, _entity->id().value);
}

void EquipmentItemPanel::OnSellClick() {
    if (!IsUsable(entity()) || _popupService->isShowing()) return;
    const std::string question = _localization->GetLocalizedTextFormatted(
        "sell_question", _entity->rarity().value->color.ToHex(), _item->localizationKey, _level,
        StatName(*_localization, *_item), RoundToInt(_item->GetStatValue(_level)));
    // By the time of the answer this row may show another item.
    const auto sell = [self = Ref<EquipmentItemPanel>(this), item = _entity] { self->SellItem(item); };
    _popupService->ShowPopup(std::make_shared<PopupPromptData>(
        _localization->GetLocalizedText("sell_title"), question,
        _localization->GetLocalizedTextFormatted("sell_for", SalePrice(*_entity)), sell));
}

void EquipmentItemPanel::OnCreate() {
    Widget::OnCreate();
    upgradeButton->clicked.Add(*this, [this] { OnUpgradeClick(); });
    equipButton->clicked.Add(*this, [this] { OnEquipClick(); });
    sellButton->clicked.Add(*this, [this] { OnSellClick(); });
}

void EquipmentItemPanel::ShowItem(const GameEntity& entity, const std::string& nameCode, bool withUpgrade) {
    // Stored before the texts are written, since ShowStat, StatGain and CanAfford read these
    // fields and not the entity.
    _item = entity.equipmentItem().value;
    _level = entity.level().value;
    _upgradeCost = _item->GetUpgradeCost(_level);

    nameLabel->setText(_localization->GetLocalizedTextFormatted(nameCode, entity.rarity().value->color.ToHex(),
                                                                _item->localizationKey, _level));
    ShowStat(withUpgrade);
    UpdateUpgradeCostLabel();
    sellPriceLabel->setText(FormatText("<sprite name=\"Coin\"> {0}", SalePrice(entity)));
    itemIcon->Refresh(entity);
    perksDescriptions->Set(entity);
    RefreshLayout();
}

int EquipmentItemPanel::StatGain() const {
    // Rounded after subtracting: a stat going from 10.4 to 11.6 gains 1, though the two values
    // would show as 10 and 12. At the largest int the level can't go up, and the gain is 0.
    return RoundToInt(_item->GetStatValue(SaturatingAdd(_level, 1)) - _item->GetStatValue(_level));
}

void EquipmentItemPanel::UpdateUpgradeCostLabel() {
    using enum MultipleSpriteButton::SpriteType;
    const bool canAfford = CanAfford();
    upgradeButtonSprites->SetSprite(canAfford ? Normal : Disabled);
    // Both cases set the material and the color, so the label recovers when coins arrive or the
    // row is given another item.
    upgradeCostLabel->material = canAfford ? nullptr : _unaffordableMaterial;
    upgradeCostLabel->color = canAfford ? Color() : _unaffordableColor;
    upgradeCostLabel->setText("<sprite name=\"Coin\"> " + std::to_string(_upgradeCost));
}

void EquipmentItemPanel::RemoveLevelListener() {
    if (_entity && _entity->hasLevelListener()) _entity->RemoveLevelListener(this);
}

void EquipmentItemPanel::SellItem(EntityRef item) {
    // The popup may be answered much later, so the item is checked again: it may have been
    // equipped or marked for destruction meanwhile.
    if (!IsUsable(item.get()) || item->isEquipped()) return;
    // Removal is also the test of ownership: if nothing was erased, no coins are requested.
    if (std::erase(player().equipment().items, item) == 0) return;
    player().NotifyEquipmentChanged();
    _contexts->game.CreateEntity()->AddAddCoinsRequest(SalePrice(*item));
    item->setDestroy(true);
}

void EquipmentItemPanelAnimation::Animate(const Color& startColor, const Vector3& startPosition,
                                          const GameEntity& entity, std::function<void()> callback) {
    _flight.Kill();
    // An interrupted flight leaves the object midway, so it goes back to its resting place before
    // the next line reads that as the world position to fly to.
    rect().setAnchoredPosition(_restingPlace);
    _endPosition = transform().position();
    _startPosition = startPosition;
    _startColor = startColor;
    ShowItem(entity, "item_name_flying", false);
    SetShown(true);
    SetAnimationProgress(0);

    _flight = Tweens::Value(*this, 0.0f, 1.0f, flightSeconds, [this](float value) { SetAnimationProgress(value); });
    _flight.Unscaled().OnComplete([this, callback = std::move(callback)] {
        SetShown(false);
        callback();
    });
}

void EquipmentItemPanelAnimation::SetAnimationProgress(float progress) {
    SetColor(Lerp(_startColor, _endColor, progress));
    transform().setPosition(Lerp(_startPosition, _endPosition, progress));
    // A quarter of the way, the slot's upgrade button and label are at 0.25 and the row's sell and
    // equip buttons at 0.75.
    SetAlpha(*upgradeButton, progress);
    SetAlpha(*equippedLabel, progress);
    SetAlpha(*sellButton, 1 - progress);
    SetAlpha(*equipButton, 1 - progress);
}

// The base version is not called, so the copy's buttons get no click handlers. Place and color are
// read before a flight can change them.
void EquipmentItemPanelAnimation::OnCreate() {
    _restingPlace = rect().anchoredPosition();
    _endColor = color();
    SetShown(false);
}

void EquipmentItemPanelAnimation::SetShown(bool isShown) {
    // Hides through the CanvasGroup, which leaves the object active, and lets touches through
    // while hidden.
    CanvasGroup& group = object().Get<CanvasGroup>();
    group.alpha = isShown ? 1 : 0;
    group.blocksTouches = isShown;
}

}  // namespace Corvane
