#pragma once

#include "common/sound/sound_player.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/controls.h"
#include "ui/equipment/item_views.h"
#include "ui/widgets/multiple_sprite_button.h"

namespace Corvane {

class PopupService;

/// One item on the equipment screen, as a row of the list or in the slot, with the buttons that act on it.
class EquipmentItemPanel : public Widget, public ICoinsListener, public ILevelListener {
public:
    Ref<Label> nameLabel;
    Ref<Label> statLabel;
    Ref<Label> upgradeCostLabel;
    Ref<Label> sellPriceLabel;
    Ref<PerksDescriptions> perksDescriptions;
    Ref<Button> upgradeButton;
    Ref<Button> equipButton;
    Ref<Button> sellButton;
    Ref<MultipleSpriteButton> upgradeButtonSprites;
    Ref<Label> equippedLabel;
    Ref<ItemIcon> itemIcon;
    AudioClip* upgradeSuccededClip = nullptr;
    AudioClip* upgradeFailedClip = nullptr;

    /// With what the item's stat gains.
    Event<int> upgraded;
    Event<> upgradeRefused;

    void Fields(FieldList& fields) override;
    void Inject(Container& container) override;

    /// Shows the item, and follows its level and the player's coins until RemoveComponentListeners.
    void Init(GameEntity* entity);
    void RemoveComponentListeners();
    GameEntity* entity() const { return _entity.get(); }

    void RefreshValues();
    void ShowStat(bool withUpgrade);
    bool CanAfford() const;
    const Color& color() const { return object().Get<Image>().color; }
    void SetColor(const Color& color) { object().Get<Image>().color = color; }

    void OnUpgradeClick();
    void OnEquipClick();
    void OnSellClick();

    void OnCoins(GameEntity* /*entity*/, int /*value*/) override { UpdateUpgradeCostLabel(); }
    void OnLevel(GameEntity* /*entity*/, int /*value*/) override { RefreshValues(); }

protected:
    void OnCreate() override;
    /// Fills in the texts and the icon. The name takes the format that has this code.
    void ShowItem(const GameEntity& entity, const std::string& nameCode, bool withUpgrade);

private:
    GameEntity& player() const { return *_contexts->game.playerEntity(); }
    int StatGain() const;
    void UpdateUpgradeCostLabel();
    void RefreshLayout() { rect().InvalidateLayout(); }
    void AddLevelListener() { _entity->AddLevelListener(this); }
    void RemoveLevelListener();
    void SellItem(EntityRef item);

    Contexts* _contexts = nullptr;
    LocalizationService* _localization = nullptr;
    Ref<SoundPlayer> _soundPlayer;
    Ref<PopupService> _popupService;
    const Material* _unaffordableMaterial = nullptr;
    Color _unaffordableColor;

    EntityRef _entity;
    const EquipmentItem* _item = nullptr;
    int _level = 0;
    int _upgradeCost = 0;
    bool _followsCoins = false;
};

/// A copy of a row that flies to its own place, over the slot, and turns into the slot's look on the way.
class EquipmentItemPanelAnimation : public EquipmentItemPanel {
public:
    void Animate(const Color& startColor, const Vector3& startPosition, const GameEntity& entity,
                 std::function<void()> callback);
    void SetAnimationProgress(float progress);

private:
    void OnCreate() override;
    void SetShown(bool isShown);

    Color _startColor;
    Color _endColor;
    Vector3 _startPosition;
    Vector3 _endPosition;
    Vector2 _restingPlace;
    Tween _flight;
};

}  // namespace Corvane
