/*
 * Runs one popup from opening to closing. Open fills the labels through InitData and calls Show,
 * which grows the layout; OnOpened then lets touches in. A button leads to Answer and Close, and
 * the end of the fade to OnClosed. The two tweens are built once in OnCreate and replayed for each
 * description.
 */
#include "ui/popups/popup_layouts.h"

#include "common/gui/hardware_button.h"
#include "common/utilities/canvas_group_extensions.h"
#include "engine/assets/fields.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/widget_tweens.h"

namespace Corvane {
namespace {

constexpr float animationSeconds = 0.3f;

}  // namespace

void PopupLayout::Close() {
    PopupEvents::OnPopupClosing.Invoke();
    _canvasGroup->blocksTouches = false;
    _canvasGroup->interactable = false;
    // A close can come while the popup still grows; left running, the grow tween would end in
    // OnOpened and turn touches back on during the fade.
    _inTween.Pause();
    _outTween.Play();
}

void PopupLayout::OnCreate() {
    Widget::OnCreate();
    _canvasGroup = &object().Get<CanvasGroup>();
    CanvasGroupExtensions::SetActive(*_canvasGroup, false);
    SetBackKeyTaken(false);

    // Read before the grow tween can set the scale to 0, since this is the size it has to end at.
    const Vector3 fullSize = transform().localScale();
    _inTween = Tweens::Scale(transform(), fullSize, animationSeconds).From(0.0f).WithEase(Ease::OutBack);
    _inTween.Unscaled().Kept().OnComplete([this] { OnOpened(); }).Pause();
    _outTween = WidgetTweens::Fade(*_canvasGroup, 0, animationSeconds);
    _outTween.Unscaled().Kept().OnComplete([this] { OnClosed(); }).Pause();
}

void PopupLayout::Show(std::shared_ptr<const PopupData> data) {
    _shown = std::move(data);
    _canvasGroup->alpha = 1;
    SetBackKeyTaken(true);
    // Rewound so that the next Close fades from the start; after an earlier popup the tween stands
    // at its end.
    _outTween.Rewind();
    _inTween.Restart();
}

void PopupLayout::Answer(const std::function<void()>& callback) {
    // Closing comes first, so a popup that the callback asks for joins the service's queue behind
    // this one and has the background dimmed again.
    Close();
    if (callback) callback();
}

void PopupLayout::OnOpened() { CanvasGroupExtensions::SetActive(*_canvasGroup, true); }

void PopupLayout::OnClosed() {
    SetBackKeyTaken(false);
    // A listener may open this layout with the next description.
    const std::shared_ptr<const PopupData> closed = std::exchange(_shown, {});
    PopupEvents::OnPopupClosed.Invoke(*closed);
}

void PopupLayout::SetBackKeyTaken(bool isTaken) {
    object().ForEachInChildren<HardwareButton>([&](HardwareButton& button) { button.setEnabled(isTaken); });
}

void PopupGeneralInfoUI::Fields(FieldList& fields) {
    fields.Require("okButton", okButton).Require("okButtonText", okButtonText);
    fields.Require("titleText", titleText).Require("mainText", mainText);
}

void PopupGeneralInfoUI::OnCreate() {
    PopupLayout::OnCreate();
    // The callback is looked up at the click, so one handler set here serves each description
    // opened later.
    okButton->clicked.Add(*this, [this] { Answer(popupData->closeCallback); });
}

void PopupGeneralInfoUI::InitData(const PopupGeneralInfoData& data) {
    okButtonText->setText(data.buttonText);
    titleText->setText(data.title);
    mainText->setText(data.content);
}

void PopupPromptUI::Fields(FieldList& fields) {
    fields.Require("acceptButton", acceptButton).Require("cancelButton", cancelButton);
    fields.Require("backgroundButton", backgroundButton).Require("titleText", titleText).Require("mainText", mainText);
}

void PopupPromptUI::OnCreate() {
    PopupLayout::OnCreate();
    acceptButton->clicked.Add(*this, [this] { Answer(popupData->acceptCallback); });
    cancelButton->clicked.Add(*this, [this] { Answer(popupData->cancelCallback); });
    backgroundButton->clicked.Add(*this, [this] { Answer(popupData->cancelCallback); });
}

void PopupPromptUI::InitData(const PopupPromptData& data) {
    titleText->setText(data.title);
    mainText->setText(data.content);
    acceptButton->object().GetInChildren<Label>().setText(data.buttonText);
}

}  // namespace Corvane
