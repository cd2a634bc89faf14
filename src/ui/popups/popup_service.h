#pragma once

#include <deque>

#include "engine/scene/installers.h"
#include "ui/popups/popup_layouts.h"

namespace Corvane {

/// Shows popups one at a time, in the order asked for, over a dimmed screen. Their layouts are below its object.
class PopupService : public Behaviour {
public:
    Ref<CanvasGroup> backgroundLayer;

    void Fields(FieldList& fields) override;

    /// A description of a kind that has no layout is logged and dropped.
    void ShowPopup(std::shared_ptr<const PopupData> data);
    /// A popup is on the screen, if only fading out.
    bool isShowing() const { return !_popups.empty(); }

private:
    void OnCreate() override;

    void OpenPopup(const std::shared_ptr<const PopupData>& data);
    void OnPopupClosing();
    void OnPopupClosed(const PopupData& data);
    void SetBackgroundActive(bool isActive);
    void OnBackgroundTweenComplete() { backgroundLayer->blocksTouches = _backgroundActive; }

    Ref<PopupGeneralInfoUI> _generalInfoPopupLayout;
    Ref<PopupPromptUI> _promptPopupLayout;
    /// The first is the one on the screen.
    std::deque<std::shared_ptr<const PopupData>> _popups;
    Tween _backgroundTween;
    bool _backgroundActive = false;
};

/// Binds the PopupService on its object.
class PopupsInstaller : public SceneInstaller {
public:
    void InstallBindings(Container& container) override {
        container.Bind<PopupService>().ToInstance(object().Get<PopupService>());
    }
};

}  // namespace Corvane
