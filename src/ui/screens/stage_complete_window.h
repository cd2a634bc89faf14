/*
 * Holds what carries one chest from its display to the closing of the window. The public
 * references come from content through Fields, the services through Inject, and the window and the
 * tweens from OnCreate. The two listener interfaces drive the reveal, and OnScreenClick moves it
 * on.
 */
#pragma once

#include "common/gui/window.h"
#include "engine/tween/tween.h"
#include "ui/chests/ui_chest_renderer.h"
#include "ui/equipment/item_views.h"

namespace Corvane {

/// Reveals what is in a chest. The button on its object covers the screen: one tap opens the chest, the next one
/// closes the window.
class StageCompleteWindow : public Behaviour, public IChestDisplayedListener, public IOpenedListener {
public:
    Ref<Label> chestNameLabel;
    Ref<Label> itemNameLabel;
    Ref<Label> itemStatLabel;
    Ref<Label> bottomText;
    Ref<ItemIcon> itemIcon;
    // Where the icon's flight ends. Its position is read anew for each chest.
    Ref<Transform> targetItemPosition;
    Ref<Image> rays;
    Ref<Image> highlight;
    Ref<PerksDescriptions> perksDescriptions;
    Ref<SceneObject> itemsInfoTransform;

    void Fields(FieldList& fields) override;
    void Inject(Container& container) override;

    void OnChestDisplayed(GameEntity* chest) override;
    void OnOpened(GameEntity* chest) override;
    void OnScreenClick();

private:
    void OnCreate() override;

    void InitTweens();
    void OnChestAnimOpened();
    void OnItemMoveComplete();
    void SetItemInfo();
    void SetItemStat();
    void ShowItemBG(bool isShown);
    void SetItemInfoVisibility(bool isVisible) { itemsInfoTransform->setActive(isVisible); }
    void SetItemIcon() { itemIcon->Refresh(*_rewardEntity); }
    void SetBottomText(std::string text) { bottomText->setText(std::move(text)); }
    void SetItemNameText(std::string text) { itemNameLabel->setText(std::move(text)); }
    void SetChestName(std::string text) { chestNameLabel->setText(std::move(text)); }

    Contexts* _contexts = nullptr;
    LocalizationService* _localization = nullptr;
    Ref<UIChestRenderer> _uiChestRenderer;
    Ref<Camera> _uiCamera;
    Ref<GUI::Window> _window;
    EntityRef _gameEntity;
    // Set when the chest opens. While a new chest is shown but still shut, this is not yet its
    // reward.
    EntityRef _rewardEntity;
    // Decides what a tap does: false opens the chest in _gameEntity, true closes the window.
    bool _isOpened = false;
    Tween _itemShowMove;
    Tween _itemShowScale;
    Tween _showRaysSequence;
};

}  // namespace Corvane
