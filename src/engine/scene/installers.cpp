/*
 * Runs the listed installers in order on one container, guarding each separately so that a failure
 * doesn't stop the rest.
 */
#include "engine/scene/installers.h"

#include "engine/assets/fields.h"
#include "engine/core/log.h"

namespace Corvane::Engine {

void InstallerList::Fields(FieldList& fields) { fields.Add("installers", installers); }

void InstallerList::InstallBindings(Container& container) {
    for (AssetInstaller* installer : installers) Log::Guard([&] { installer->InstallBindings(container); });
}

}  // namespace Corvane::Engine
