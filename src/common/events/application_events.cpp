/*
 * Forwards engine notices to listeners and binds the scene's manager for injection.
 */
#include "common/events/application_events.h"

#include "engine/assets/fields.h"

namespace Corvane::Common {

void ApplicationEventManager::OnApplicationFocus(bool hasFocus) {
    // Pause listeners hear of a focus change first, with the flag inverted. They may get the same
    // value twice, as OnApplicationPause raises this event too.
    _pause.Invoke(!hasFocus);
    _focus.Invoke(hasFocus);
}

void AppEventsInstaller::Fields(FieldList& fields) { fields.Require("appEventManager", appEventManager); }

void AppEventsInstaller::InstallBindings(Container& container) {
    container.Bind<IApplicationEventService>().ToInstance(*appEventManager);
}

}  // namespace Corvane::Common
