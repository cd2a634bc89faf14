#pragma once

#include "common/events/better_event.h"
#include "common/timing/update_manager.h"
#include "engine/widgets/canvas_group.h"

namespace Corvane::Common::GUI {

class CanvasGroupAnimation;

/// A panel that is shown and hidden as a whole, through the CanvasGroup on its object, which stays active.
/// It hands each frame on to the listeners and windows inside it only while it shows.
class Window : public Widget, public IUpdateable {
public:
    BetterEvent<> opened;
    BetterEvent<> closed;
    bool pauseOnOpen = false;
    CanvasGroupAnimation* openAnimation = nullptr;
    CanvasGroupAnimation* closeAnimation = nullptr;

    void Fields(FieldList& fields) override;
    void Inject(Container& container) override;

    /// These do their work, and raise their event, whatever the window's state.
    void Open();
    void Close();
    /// Any of it shows, as it still does while it fades out.
    bool isActive() const { return _canvasGroup && _canvasGroup->alpha > 0; }

    void Subscribe(IUpdateable& listener) { _updateListeners.Add(listener); }
    void Unsubscribe(IUpdateable& listener) { _updateListeners.Remove(listener); }
    void UpdateCallback() override;

private:
    void Init();
    void SetShown(bool isShown);

    Ref<CanvasGroup> _canvasGroup;
    Ref<HitTester> _raycaster;
    UpdateListeners _updateListeners;
};

}  // namespace Corvane::Common::GUI
