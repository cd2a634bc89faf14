/*
 * Shows and hides a panel through its canvas group and passes frame updates down a tree of
 * windows. Open and Close both go through SetShown, which puts the final state in place at once;
 * the event follows, and then the animation plays over that state.
 */
#include "common/gui/window.h"

#include "common/behaviours/pause_manager.h"
#include "common/gui/canvas_group_animation.h"
#include "common/utilities/canvas_group_extensions.h"
#include "engine/assets/fields.h"

namespace Corvane::Common::GUI {

void Window::Fields(FieldList& fields) {
    fields.Add("pauseOnOpen", pauseOnOpen).Add("openAnimation", openAnimation).Add("closeAnimation", closeAnimation);
}

void Window::Inject(Container& container) {
    Init();
    const SceneObject* parent = object().parent();
    // The search starts at the parent, so that the window does not find itself. Under another
    // window it gets its frames from there, and so none while that one is hidden.
    if (Window* around = parent ? parent->FindInParents<Window>() : nullptr) {
        around->Subscribe(*this);
    } else {
        container.Resolve<UpdateManager>().Subscribe(*this);
    }
}

// A listener may close or open the window again, and then has the last word.
void Window::Open() {
    SetShown(true);
    opened.Invoke();
    if (openAnimation && _canvasGroup->interactable) openAnimation->Animate(*_canvasGroup);
}

void Window::Close() {
    SetShown(false);
    closed.Invoke();
    if (closeAnimation && !_canvasGroup->interactable) closeAnimation->Animate(*_canvasGroup);
}

void Window::UpdateCallback() {
    if (isActive()) _updateListeners.UpdateAll();
}

void Window::Init() {
    // Inject and SetShown both call this, so a window can be opened before it is injected and is
    // still set up only once.
    if (_canvasGroup) return;
    _canvasGroup = &object().Get<CanvasGroup>();
    _raycaster = object().Find<HitTester>();
    if (openAnimation) openAnimation->Initialize(*_canvasGroup);
    if (closeAnimation) closeAnimation->Initialize(*_canvasGroup);
}

void Window::SetShown(bool isShown) {
    Init();
    if (pauseOnOpen) PauseManager::SetPause(isShown);
    // An animation that ran on would bring a closed window back, or fade an open one away.
    if (openAnimation) openAnimation->Stop(*_canvasGroup);
    if (closeAnimation) closeAnimation->Stop(*_canvasGroup);
    CanvasGroupExtensions::SetActive(*_canvasGroup, isShown);
    if (_raycaster) _raycaster->setEnabled(isShown);
}

}  // namespace Corvane::Common::GUI
