/*
 * Calls the subscribers in every frame from a copy of their list, so that a callback can subscribe
 * or unsubscribe without disturbing the walk.
 */
#include "common/timing/update_manager.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/core/log.h"

namespace Corvane::Common {

void UpdateListeners::Remove(IUpdateable& listener) {
    // Takes out the first match only, so a listener added twice needs two calls.
    const auto match = std::ranges::find(_listeners, &listener, &Ref<IUpdateable>::get);
    if (match != _listeners.end()) _listeners.erase(match);
}

void UpdateListeners::UpdateAll() {
    std::erase(_listeners, nullptr);
    _walk = _listeners;
    for (const Ref<IUpdateable>& listener : _walk) {
        // An earlier callback in the same walk may have destroyed this listener.
        if (listener) Log::Guard([&] { listener->UpdateCallback(); });
    }
}

void UpdateManagerInstaller::Fields(FieldList& fields) { fields.Require("updateManager", updateManager); }

void UpdateManagerInstaller::InstallBindings(Container& container) {
    container.Bind<UpdateManager>().ToInstance(*updateManager);
}

}  // namespace Corvane::Common
