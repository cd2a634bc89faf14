/*
 * Binds the shared contexts, both system trees and the scene's GameController into the container,
 * then lets the feature installers add their own bindings.
 */
#include "app/game_installer.h"

#include "app/game_controller.h"
#include "app/system_trees.h"
#include "common/behaviours/component_cache.h"
#include "common/gui/scrolled_list_item_factory.h"
#include "common/storage/encrypted_file_storage.h"
#include "engine/scene/scenes.h"
#include "gameplay/saving/save_system.h"
#include "services/analytics/analytics_providers.h"

namespace Corvane {

void GameInstaller::InstallBindings(Container& container) {
    Contexts& contexts = Contexts::sharedInstance();
    // The deleter clears the shared instance rather than deleting the pointer itself, which ties
    // the life of the shared instance to what the container keeps.
    container.Keep(std::shared_ptr<Contexts>(&contexts, [](Contexts*) { Contexts::setSharedInstance(nullptr); }));
    container.Bind<Contexts>().ToInstance(contexts);
    // std::ref hands the contexts on by reference, so both trees work on the same ones.
    container.Bind<VariableStepSystems>().ToSingle(std::ref(contexts));
    container.Bind<FixedStepSystems>().ToSingle(std::ref(contexts));
    container.Bind<GameController>().ToInstance(*Ref<GameController>(Scenes::Find<GameController>()));
    InstallFeatures(container);
}

void GameInstaller::InstallFeatures(Container& container) {
    GUI::ScrolledListInstaller().InstallBindings(container);
    StorageInstaller().InstallBindings(container);
    SaveInstaller().InstallBindings(container);
    ComponentCacheInstaller().InstallBindings(container);
    AnalyticsInstaller().InstallBindings(container);
}

}  // namespace Corvane
