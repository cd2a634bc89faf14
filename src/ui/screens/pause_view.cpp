/*
 * Shows an overlay and pauses the game when the app reports a pause during play. A tap fades the
 * overlay out, and only the end of that fade lets the game go on.
 */
#include "ui/screens/pause_view.h"

#include "common/behaviours/pause_manager.h"
#include "common/utilities/canvas_group_extensions.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/widget_tweens.h"
#include "game_core/state/game_state.h"

namespace Corvane {
namespace {

constexpr float fadeSeconds = 0.25f;

}  // namespace

void PauseView::SetEnabled(bool isShown) {
    // A fade left running would call Resume and end the pause that is set below.
    _fadeOut.Kill();
    if (isShown) {
        CanvasGroupExtensions::SetActive(*_canvasGroup, true);
        PauseManager::SetPause(true);
    } else {
        _canvasGroup->interactable = false;
        // The game is still paused during the fade, hence the unscaled time; touches stay blocked
        // until Resume.
        _fadeOut = WidgetTweens::Fade(*_canvasGroup, 0, fadeSeconds).Unscaled().OnComplete([this] { Resume(); });
    }
}

void PauseView::OnPause(bool isPaused) {
    // The pause is one flag: under a window that holds it, leaving the overlay would set the game going.
    const bool isHeldByWindow = PauseManager::isPaused() && !_canvasGroup->blocksTouches;
    // An app pause during the fade-out passes this test, as the overlay still blocks touches, and
    // brings it back.
    if (isPaused && IsInGameplay(_contexts->game) && !isHeldByWindow) SetEnabled(true);
}

void PauseView::OnCreate() {
    _canvasGroup = &object().Get<CanvasGroup>();
    object().Get<Button>().clicked.Add(*this, [this] { OnButtonClicked(); });
    _appEvents->applicationPause().Add(this, &PauseView::OnPause);
}

void PauseView::Resume() {
    _canvasGroup->blocksTouches = false;
    PauseManager::SetPause(false);
}

}  // namespace Corvane
