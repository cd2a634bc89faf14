/*
 * Fills component pools at start-up from a configured list of class names and counts. Each name is
 * looked up in the Game context; one that can't be found there is logged and the loop goes on to
 * the next entry.
 */
#include "game_core/prewarm/prewarm_components.h"

#include "common/utilities/text_format.h"
#include "engine/assets/asset_library.h"
#include "engine/core/log.h"

namespace Corvane {

void PrewarmComponentsSystem::Initialize() {
    for (const ComponentCount& prewarm : _prewarmComponentsConfig->componentsCount) {
        const std::string& name = prewarm.component;
        const auto indexIn = [&name](ContextBase* context) {
            return context->contextInfo().IndexOfComponentType(name);
        };
        if (const int index = indexIn(&_contexts.game); index >= 0) {
            _contexts.game.GetComponentPool(index).Prewarm(prewarm.count);
        } else if (indexIn(&_contexts.input) >= 0 || indexIn(&_contexts.meta) >= 0 ||
                   AssetLibrary::types().HasClass(name)) {
            // The name is known, to the Input or Meta context or to the class registry, but has no
            // pool in Game.
            Log::Error(FormatText("There is no component {0} in dictionary!", name));
        } else {
            // Nothing knows the name, so a misspelt entry in the config ends up here.
            Log::Error("Can't get type for " + name);
        }
    }
}

}  // namespace Corvane
