/*
 * Turns one dialog object into whatever a ModalWindowParams describes, and hides it again. Open
 * fills the texts, the right-hand block and the buttons, then sets the pause, shows the panel and
 * raises opened; Close lifts the pause and hides the panel before it raises closed and runs the
 * dialog's own callback. The widgets and _buttons are kept between openings, so each opening has
 * to overwrite what the last one left. OnCreate must run before either, since it finds the
 * components they use.
 */
#include "common/gui/modal_window.h"

#include "common/utilities/canvas_group_extensions.h"
#include "engine/assets/fields.h"
#include "engine/injection/container.h"
#include "engine/render/texture.h"
#include "engine/scene/scenes.h"
#include "entity_model/entities.h"

namespace Corvane::Common::GUI {
namespace {

void ShowUnlessEmpty(Label& label, const std::string& text) {
    label.setText(text);
    label.object().setActive(!text.empty());
}

}  // namespace

void ModalConfig::Fields(FieldList& fields) {
    fields.Require("modalTemplate", modalTemplate).Add("buttonGreen", buttonGreen).Add("buttonBlue", buttonBlue);
}

void ModalWindow::Fields(FieldList& fields) {
    fields.Require("closeButton", closeButton).Require("icon", icon).Require("headerText", headerText);
    fields.Require("imageLayout", imageLayout).Require("image", image).Require("rawImage", rawImage);
    fields.Require("textRight", textRight).Require("textBottom", textBottom).Require("buttonsPanel", buttonsPanel);
    fields.Require("buttonTemplate", buttonTemplate).Require("bgButton", bgButton);
}

void ModalWindow::Inject(Container& container) { container.Fill(_contexts, _modalConfig); }

void ModalWindow::Open(const ModalWindowParams& settings) {
    headerText->setText(settings.header);
    icon->sprite = settings.icon;
    icon->setEnabled(settings.icon != nullptr);
    ShowUnlessEmpty(*textBottom, settings.contentBottom);
    ShowRightBlock(settings);
    ShowButtons(settings);
    CanvasGroupExtensions::SetActive(*closeButton, settings.closeEnable);
    _closeHardwareButton->setEnabled(settings.closeEnable);

    // Replaces the callback of the last opening without running it, even when the new one is
    // empty.
    _onClosed = settings.onClosed;
    SetPausing(settings.pause);
    CanvasGroupExtensions::SetActive(*_canvasGroup, true);
    opened.Invoke();
    // Comes last, so that the layout also takes in what the listeners of opened have changed.
    _sizeFitter->RebuildLayout();
}

void ModalWindow::Close() {
    SetPausing(false);
    // Goes through all buttons made so far, including those that this dialog did not use.
    for (const ButtonInstance& instance : _buttons) instance.backButton->setEnabled(false);
    _closeHardwareButton->setEnabled(false);
    CanvasGroupExtensions::SetActive(*_canvasGroup, false);

    // Raising the event opens the dialog below, which brings a callback of its own.
    const std::function<void()> onClosed = std::exchange(_onClosed, {});
    // _onClosed is empty by now, so closing again without a new opening raises closed once more
    // but runs no callback twice.
    closed.Invoke();
    if (onClosed) onClosed();
}

void ModalWindow::OnCreate() {
    Widget::OnCreate();
    _canvasGroup = &object().Get<CanvasGroup>();
    _sizeFitter = &UIRect::Of(object().child(1));
    _closeHardwareButton = &closeButton->object().Get<HardwareButton>();
    _closeHardwareButton->setEnabled(false);
    closeButton->object().Get<Button>().clicked.Add(*this, [this] { Close(); });
    bgButton->clicked.Add(*this, [this] { Close(); });
}

void ModalWindow::ShowRightBlock(const ModalWindowParams& settings) {
    imageLayout->setActive(!settings.contentRight.empty() || settings.image || settings.renderTexture);
    // With nothing to show, the block's parts keep their old contents, hidden along with it.
    if (!imageLayout->isActive()) return;

    UIRect& block = UIRect::Of(*imageLayout);
    block.setSize({block.width(), settings.imageLayoutHeight});
    ShowUnlessEmpty(*textRight, settings.contentRight);
    rawImage->texture = settings.renderTexture;
    rawImage->rect().setSize(settings.renderTextureSize);
    rawImage->object().setActive(settings.renderTexture != nullptr);
    image->sprite = settings.image;
    image->object().setActive(settings.image && !settings.renderTexture);
}

void ModalWindow::ShowButtons(const ModalWindowParams& settings) {
    const std::size_t count = settings.buttons.size();
    buttonsPanel->setActive(count > 0);
    while (_buttons.size() < count) AddButton();

    // Runs over all buttons ever made, so that those left from a larger dialog get hidden. After a
    // dialog with three, one with a single button shows index 0 and hides 1 and 2.
    for (std::size_t i = 0; i < _buttons.size(); ++i) {
        _buttons[i].button->object().setActive(i < count);
        if (i >= count) continue;
        // The last of two or more buttons gets the green background: of three it is index 2, while
        // a lone button has i = 0 and stays blue.
        const bool isConfirming = i > 0 && i + 1 == count;
        SetUpButton(_buttons[i], settings.buttons[i],
                    isConfirming ? _modalConfig->buttonGreen : _modalConfig->buttonBlue);
        _buttons[i].backButton->setEnabled(settings.buttons[i].isBackButton && !settings.closeEnable);
    }
}

void ModalWindow::AddButton() {
    SceneObject& button = Scenes::Instantiate(*buttonTemplate, buttonsPanel.get());
    // The button has an Image of its own for the background, so the picture is looked up by the
    // name of its child.
    SceneObject* picture = button.FindChild("Image");
    if (!picture) throw std::logic_error("The dialog button " + buttonTemplate->name() + " has no child named Image");
    _buttons.push_back(
        {&button.Get<Button>(), &button.Get<HardwareButton>(), &picture->Get<Image>(), &button.GetInChildren<Label>()});
}

void ModalWindow::SetUpButton(const ButtonInstance& instance, const ButtonSetUp& setUp, const Sprite* background) {
    Button& button = *instance.button;
    button.interactable = setUp.interactable;
    button.object().Get<Image>().sprite = setUp.customSprite ? setUp.customSprite : background;
    // Buttons are reused, so the handlers of earlier dialogs have to go, or their actions would
    // run as well.
    button.clicked.Clear();
    if (setUp.closeOnClick) button.clicked.Add(*this, [this] { Close(); });
    if (setUp.onClick) button.clicked.Add(*this, setUp.onClick);

    instance.image->sprite = setUp.image;
    instance.image->object().setActive(setUp.image != nullptr);
    instance.text->setText(setUp.text);
    instance.text->setFontSize(setUp.textSize);
    instance.text->object().setActive(!setUp.image);
}

void ModalWindow::SetPausing(bool shouldPause) {
    // A dialog that does not pause leaves the game's state alone, unless the opening before it
    // paused: _pauseOnOpen is then still set, and the pause is lifted.
    if (shouldPause || _pauseOnOpen) _contexts->game.setPaused(shouldPause);
    _pauseOnOpen = shouldPause;
}

void ModalLayout::Fields(FieldList& fields) {
    fields.Add("name", _name).Add("content", _content).Add("header", _header).Add("iconImage", _iconImage);
    fields.Add("buttonTemplate", _buttonTemplate).Add("closeButton", _closeButton);
    fields.Add("modalPanelObject", _modalPanelObject).Add("buttonsPanelTransform", _buttonsPanelTransform);
}

}  // namespace Corvane::Common::GUI
