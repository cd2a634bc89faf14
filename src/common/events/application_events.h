#pragma once

#include "common/events/better_event.h"
#include "engine/scene/installers.h"

namespace Corvane::Common {

/// The application's life cycle. Losing focus counts as a pause too.
class IApplicationEventService {
public:
    virtual ~IApplicationEventService() = default;
    virtual BetterEvent<>& applicationQuit() = 0;
    virtual BetterEvent<bool>& applicationPause() = 0;
    virtual BetterEvent<bool>& applicationFocus() = 0;
};

/// Turns the engine's quit, pause and focus notices into events.
class ApplicationEventManager : public Behaviour, public IApplicationEventService {
public:
    BetterEvent<>& applicationQuit() override { return _quit; }
    BetterEvent<bool>& applicationPause() override { return _pause; }
    BetterEvent<bool>& applicationFocus() override { return _focus; }

protected:
    void OnApplicationQuit() override { _quit.Invoke(); }
    void OnApplicationPause(bool isPaused) override { _pause.Invoke(isPaused); }
    void OnApplicationFocus(bool hasFocus) override;

private:
    BetterEvent<> _quit;
    BetterEvent<bool> _pause;
    BetterEvent<bool> _focus;
};

/// Binds the scene's ApplicationEventManager as the IApplicationEventService.
class AppEventsInstaller : public SceneInstaller {
public:
    Ref<ApplicationEventManager> appEventManager;

    void Fields(FieldList& fields) override;
    void InstallBindings(Container& container) override;
};

}  // namespace Corvane::Common
