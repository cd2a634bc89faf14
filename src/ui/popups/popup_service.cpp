/*
 * Queues popup descriptions and opens the first on the layout that fits its type. A popup stays at
 * the front of the queue until its fade ends; OnPopupClosed then removes it and opens the next.
 * The background dims with the first popup and clears as the last begins to close.
 */
#include "ui/popups/popup_service.h"

#include "common/logging/cvn_logger.h"
#include "engine/assets/fields.h"
#include "engine/widgets/widget_tweens.h"

namespace Corvane {
namespace {

constexpr float dimSeconds = 0.3f;

// A null pointer casts to null, so it is refused as well. A new kind must be added here and in
// OpenPopup, whose else branch takes the rest for prompts.
bool HasLayout(const PopupData* data) {
    return dynamic_cast<const PopupGeneralInfoData*>(data) || dynamic_cast<const PopupPromptData*>(data);
}

}  // namespace

void PopupService::Fields(FieldList& fields) { fields.Require("backgroundLayer", backgroundLayer); }

void PopupService::ShowPopup(std::shared_ptr<const PopupData> data) {
    if (!HasLayout(data.get())) return CvnLogger::LogError("There is no layout for this kind of popup", &object());
    _popups.push_back(std::move(data));
    SetBackgroundActive(true);
    if (_popups.size() == 1) OpenPopup(_popups.front());
}

void PopupService::OnCreate() {
    _generalInfoPopupLayout = &object().GetInChildren<PopupGeneralInfoUI>();
    _promptPopupLayout = &object().GetInChildren<PopupPromptUI>();
    PopupEvents::OnPopupClosing.Add(this, &PopupService::OnPopupClosing);
    PopupEvents::OnPopupClosed.Add(this, &PopupService::OnPopupClosed);
    _backgroundTween = WidgetTweens::Fade(*backgroundLayer, 1, dimSeconds).OwnedBy(*this);
    _backgroundTween.Unscaled().Kept().OnComplete([this] { OnBackgroundTweenComplete(); }).Pause();
}

void PopupService::OpenPopup(const std::shared_ptr<const PopupData>& data) {
    if (auto info = std::dynamic_pointer_cast<const PopupGeneralInfoData>(data)) {
        _generalInfoPopupLayout->Open(std::move(info));
    } else {
        _promptPopupLayout->Open(std::static_pointer_cast<const PopupPromptData>(data));
    }
}

void PopupService::OnPopupClosing() {
    // The closing popup is still counted, so a size of 1 means that nothing waits behind it.
    if (_popups.size() == 1) SetBackgroundActive(false);
}

void PopupService::OnPopupClosed(const PopupData& /*data*/) {
    _popups.pop_front();
    if (!_popups.empty()) OpenPopup(_popups.front());
}

void PopupService::SetBackgroundActive(bool isActive) {
    // A second popup asks for true again and returns here, so the dimming does not restart.
    if (std::exchange(_backgroundActive, isActive) == isActive) return;
    // Touches are blocked during the fade in either direction; OnBackgroundTweenComplete lets them
    // through again if the background ended inactive.
    backgroundLayer->blocksTouches = true;
    _backgroundTween.RestartToward(isActive ? 1.0f : 0.0f);
}

}  // namespace Corvane
