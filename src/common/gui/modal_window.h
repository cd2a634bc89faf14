#pragma once

#include "common/events/better_event.h"
#include "common/gui/hardware_button.h"
#include "common/gui/modal_window_params.h"
#include "engine/scene/template.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"

namespace Corvane {
class Contexts;
}

namespace Corvane::Common::GUI {

/// The dialog's template and the backgrounds of its buttons.
class ModalConfig : public Asset {
public:
    Template* modalTemplate = nullptr;
    const Sprite* buttonGreen = nullptr;
    const Sprite* buttonBlue = nullptr;

    void Fields(FieldList& fields) override;
};

class IModalWindow {
public:
    virtual ~IModalWindow() = default;
    virtual void Open(const ModalWindowParams& settings) = 0;
    virtual void Close() = 0;
};

/// The one dialog object, which takes the shape of whatever description it is opened with.
/// Its second child is the panel, whose layout is rebuilt at each opening.
class ModalWindow : public Widget, public IModalWindow {
public:
    BetterEvent<> opened;
    BetterEvent<> closed;

    /// On an object with a Button and a HardwareButton.
    Ref<CanvasGroup> closeButton;
    Ref<Image> icon;
    Ref<Label> headerText;
    /// The right-hand block, which holds the next three.
    Ref<SceneObject> imageLayout;
    Ref<Image> image;
    Ref<RawImage> rawImage;
    Ref<Label> textRight;
    Ref<Label> textBottom;
    Ref<SceneObject> buttonsPanel;
    /// Has a Button, an Image and a HardwareButton, and below it a Label and an Image named "Image".
    Template* buttonTemplate = nullptr;
    Ref<Button> bgButton;

    void Fields(FieldList& fields) override;
    void Inject(Container& container) override;

    void Open(const ModalWindowParams& settings) override;
    void Close() override;

private:
    struct ButtonInstance {
        Ref<Button> button;
        Ref<HardwareButton> backButton;
        Ref<Image> image;
        Ref<Label> text;
    };

    void OnCreate() override;

    void ShowRightBlock(const ModalWindowParams& settings);
    void ShowButtons(const ModalWindowParams& settings);
    void AddButton();
    void SetUpButton(const ButtonInstance& instance, const ButtonSetUp& setUp, const Sprite* background);
    void SetPausing(bool shouldPause);

    Contexts* _contexts = nullptr;
    ModalConfig* _modalConfig = nullptr;
    Ref<CanvasGroup> _canvasGroup;
    Ref<HardwareButton> _closeHardwareButton;
    Ref<UIRect> _sizeFitter;
    std::vector<ButtonInstance> _buttons;
    std::function<void()> _onClosed;
    bool _pauseOnOpen = false;
};

/// Names the pieces of a dialog's layout, for a dialog that is put together by hand.
class ModalLayout : public Behaviour {
public:
    void Fields(FieldList& fields) override;

private:
    Ref<Label> _name;
    Ref<Label> _content;
    Ref<Label> _header;
    Ref<Image> _iconImage;
    Template* _buttonTemplate = nullptr;
    Ref<Button> _closeButton;
    Ref<SceneObject> _modalPanelObject;
    Ref<Transform> _buttonsPanelTransform;
};

}  // namespace Corvane::Common::GUI
