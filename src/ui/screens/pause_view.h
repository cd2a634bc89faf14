#pragma once

#include "common/events/application_events.h"
#include "engine/tween/tween.h"
#include "engine/widgets/canvas_group.h"
#include "entity_model/entities.h"

namespace Corvane {

/// Stops a run when the app leaves the foreground, until the button on its object is tapped.
class PauseView : public Behaviour {
public:
    void Inject(Container& container) override { container.Fill(_appEvents, _contexts); }

    void OnButtonClicked() { SetEnabled(false); }
    void SetEnabled(bool isShown);
    void OnPause(bool isPaused);

private:
    void OnCreate() override;
    void Resume();

    IApplicationEventService* _appEvents = nullptr;
    Contexts* _contexts = nullptr;
    Ref<CanvasGroup> _canvasGroup;
    Tween _fadeOut;
};

}  // namespace Corvane
