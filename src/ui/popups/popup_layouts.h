#pragma once

#include <memory>

#include "engine/tween/tween.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/label.h"
#include "ui/popups/popup_data.h"

namespace Corvane {

/// Grows in and fades out, through the group on its object, and takes touches only in between.
/// The hardware buttons below it have the back key while it shows.
class PopupLayout : public Widget {
public:
    void Close();

protected:
    void OnCreate() override;
    void Show(std::shared_ptr<const PopupData> data);
    /// For the buttons: an answer counts once, and its callback runs as the popup begins to close.
    void Answer(const std::function<void()>& callback);

private:
    void OnOpened();
    void OnClosed();
    void SetBackKeyTaken(bool isTaken);

    std::shared_ptr<const PopupData> _shown;
    Ref<CanvasGroup> _canvasGroup;
    Tween _inTween;
    Tween _outTween;
};

/// Base of the layout for one kind of description.
template <class T>
class PopupUI : public PopupLayout {
public:
    void Open(std::shared_ptr<const T> data) {
        popupData = std::move(data);
        InitData(*popupData);
        Show(popupData);
    }

protected:
    virtual void InitData(const T& data) = 0;

    std::shared_ptr<const T> popupData;
};

class PopupGeneralInfoUI : public PopupUI<PopupGeneralInfoData> {
public:
    Ref<Button> okButton;
    Ref<Label> okButtonText;
    Ref<Label> titleText;
    Ref<Label> mainText;

    void Fields(FieldList& fields) override;

private:
    void OnCreate() override;
    void InitData(const PopupGeneralInfoData& data) override;
};

class PopupPromptUI : public PopupUI<PopupPromptData> {
public:
    Ref<Button> acceptButton;
    Ref<Button> cancelButton;
    Ref<Button> backgroundButton;
    Ref<Label> titleText;
    Ref<Label> mainText;

    void Fields(FieldList& fields) override;

private:
    void OnCreate() override;
    void InitData(const PopupPromptData& data) override;
};

}  // namespace Corvane
