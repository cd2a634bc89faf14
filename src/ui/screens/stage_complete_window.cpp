/*
 * Runs the reveal of a chest's reward as a chain of callbacks. A displayed chest opens the window
 * and subscribes it to that chest. The first tap only marks the entity as opened; the event this
 * raises starts the chest's animation, whose end starts the icon's flight, whose end fills in the
 * texts and starts the rays. The tweens are built once, paused, and restarted for each chest, with
 * just the ends of the flight changed. What describes the item reads _rewardEntity, which OnOpened
 * sets, so none of it may run before then.
 */
#include "ui/screens/stage_complete_window.h"

#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/widget_tweens.h"
#include "gameplay/chests/chest.h"
#include "gameplay/items/equipment_item.h"
#include "gameplay/items/rarity.h"

namespace Corvane {
namespace {

constexpr float revealSeconds = 0.6f;

}  // namespace

void StageCompleteWindow::Fields(FieldList& fields) {
    fields.Require("chestNameLabel", chestNameLabel).Require("itemNameLabel", itemNameLabel);
    fields.Require("itemStatLabel", itemStatLabel).Require("bottomText", bottomText).Require("itemIcon", itemIcon);
    fields.Require("targetItemPosition", targetItemPosition).Require("rays", rays).Require("highlight", highlight);
    fields.Require("perksDescriptions", perksDescriptions).Require("itemsInfoTransform", itemsInfoTransform);
}

void StageCompleteWindow::Inject(Container& container) {
    container.Fill(_contexts, _localization, _uiChestRenderer);
    _uiCamera = &container.Resolve<Camera>("UI");
}

void StageCompleteWindow::OnChestDisplayed(GameEntity* chest) {
    _window->Open();
    _uiChestRenderer->SetActive(true);
    _isOpened = false;
    _gameEntity = chest;
    chest->AddOpenedListener(this);

    // A chest's key is its name in English, which the texts may give in the other languages.
    const std::string& name = chest->chest().value->localizationKey;
    SetChestName(_localization->GetLocalizedText(name, name));
    SetBottomText(_localization->GetLocalizedText("tap_to_open"));
    ShowItemBG(false);
    SetItemInfoVisibility(false);
    // At zero scale the icon stays unseen until _itemShowScale grows it to the size that
    // InitTweens read from the layout.
    itemIcon->transform().setLocalScale(Vector3(0));
    _itemShowMove.ChangeStart(_uiChestRenderer->GetItemStartScreenPosition(*_uiCamera));
    _itemShowMove.ChangeEnd(targetItemPosition->position());
}

void StageCompleteWindow::OnOpened(GameEntity* chest) {
    _rewardEntity = chest->reward().value;
    _uiChestRenderer->OpenChest([self = Ref<StageCompleteWindow>(this)] { self->OnChestAnimOpened(); });
    SetItemIcon();
    SetChestName("");
    SetBottomText("");
    _isOpened = true;
}

void StageCompleteWindow::OnScreenClick() {
    // The opened event comes back through OnOpened, which sets _isOpened, so the next tap gets
    // past this line and closes the window. With no chest entity a tap closes it too.
    if (!_isOpened && _gameEntity) return _gameEntity->setOpened(true);
    // A flight that ran on would reveal this item over the next chest.
    _itemShowMove.Pause();
    _itemShowScale.Pause();
    _window->Close();
    _uiChestRenderer->SetActive(false);
}

void StageCompleteWindow::OnCreate() {
    _window = &object().Get<GUI::Window>();
    object().Get<Button>().clicked.Add(*this, [this] { OnScreenClick(); });
    _contexts->game.CreateEntity()->AddChestDisplayedListener(this);
    InitTweens();
}

void StageCompleteWindow::InitTweens() {
    Transform& icon = itemIcon->transform();
    // The laid-out sizes and the alpha are where the tweens end, so they have to be read before
    // OnChestDisplayed sets the icon's scale to 0.
    const Vector3 iconSize = icon.localScale();
    const Vector3 raysSize = rays->transform().localScale();
    const float raysAlpha = rays->color.a;

    // The end given here is not flown to: OnChestDisplayed sets both ends before a flight starts.
    // The scale tween lasts as long, so only this one needs to report that the icon has landed.
    _itemShowMove = Tweens::Move(icon, {}, revealSeconds).OnComplete([this] { OnItemMoveComplete(); });
    _itemShowScale = Tweens::Scale(icon, iconSize, revealSeconds).From(0.0f);
    _showRaysSequence = Tweens::Sequence(*this)
                            .Insert(0, Tweens::Scale(rays->transform(), raysSize, revealSeconds).From(0.0f))
                            .Insert(0, WidgetTweens::Fade(*rays, raysAlpha, revealSeconds).From(0.0f));
    for (const Tween& tween : {_itemShowMove, _itemShowScale}) tween.WithEase(Ease::OutCubic).Unscaled().Kept().Pause();
    _showRaysSequence.Unscaled().Kept().Pause();
}

void StageCompleteWindow::OnChestAnimOpened() {
    _itemShowMove.Restart();
    _itemShowScale.Restart();
}

void StageCompleteWindow::OnItemMoveComplete() {
    perksDescriptions->Set(*_rewardEntity);
    SetItemInfo();
    ShowItemBG(true);
    SetItemInfoVisibility(true);
    _showRaysSequence.Restart();
    SetBottomText(_localization->GetLocalizedText("tap_to_continue"));
}

void StageCompleteWindow::SetItemInfo() {
    const std::string& name = _rewardEntity->equipmentItem().value->localizationKey;
    SetItemNameText(_localization->GetLocalizedTextFormatted("reward_name", name, _rewardEntity->level().value));
    SetItemStat();
}

void StageCompleteWindow::SetItemStat() {
    const EquipmentItem& item = *_rewardEntity->equipmentItem().value;
    // The stat is cut, not rounded: 12.9 shows as 12.
    const int value = TruncateToInt(item.GetStatValue(_rewardEntity->level().value));
    itemStatLabel->setText(FormatText("{0} {1}", StatName(*_localization, item), value));
}

void StageCompleteWindow::ShowItemBG(bool isShown) {
    rays->object().setActive(isShown);
    highlight->object().setActive(isShown);
    // The colour is read only when showing, because OnChestDisplayed hides the background before
    // the new chest's reward is known.
    if (isShown) highlight->color = _rewardEntity->rarity().value->highlightColor;
}

}  // namespace Corvane
