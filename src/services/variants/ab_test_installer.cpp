/*
 * Chooses the configuration set for a run, makes it injectable, and gives the console commands
 * that change the choice for a later run. InstallBindings asks the map for the set and binds it
 * along with its assets, so a cohort that the commands write to Preferences does not touch
 * bindings already made. RestartGame brings the change into force, and its order matters: save,
 * set the skip flag, then restart.
 */
#include "services/variants/ab_test_installer.h"

#include "common/storage/storage_service.h"
#include "engine/assets/fields.h"
#include "engine/console/console.h"
#include "engine/host/preferences.h"
#include "engine/scene/scenes.h"
#include "entity_model/entities.h"

namespace Corvane::Common {

void ABTestInstaller::Fields(FieldList& fields) { fields.Require("configMap", configMap); }

void ABTestInstaller::InstallBindings(Container& container) {
    container.Bind<ABTestConfigMap>().ToInstance(*configMap);
    const std::shared_ptr<GameConfiguration> configuration = configMap->GetGameConfig();
    // The local pointer ends with this method, and a merged set may have no other owner, while the
    // binding below refers to the object itself. The container therefore has to share the
    // ownership.
    container.Keep(configuration);
    container.Bind<GameConfiguration>().ToInstance(*configuration);
    for (Asset* config : configuration->configs) {
        // The list holds plain Asset pointers, so the key must come from the runtime class. At
        // most one asset of each class keeps these keys distinct.
        container.BindByRuntimeType(*config);
        container.QueueForInjection(*config);
    }
    // Made at once rather than on first request, because the commands register themselves in
    // Inject.
    container.Bind<ABTestConsoleCommands>().ToSingle().AtOnce();
}

void ABTestConsoleCommands::Inject(Container& container) {
    _container = &container;
    container.Fill(_configMap);
    Console::Register("PickABTestGroup", *this, &ABTestConsoleCommands::PickABTestGroup, {"group"},
                      [this] { return GroupNames(); });
    Console::Register("ShowABTestGroup", *this, &ABTestConsoleCommands::ShowABTestGroup);
    Console::Register("ClearABTestGroup", *this, &ABTestConsoleCommands::ClearABTestGroup);
    Console::Register("RestartGame", *this, &ABTestConsoleCommands::RestartGame);
}

void ABTestConsoleCommands::PickABTestGroup(const std::string& group) {
    Preferences::Set(ABTestConfigMap::cohortPreference, group);
    // Logs the name as the cohort lookup now gives it, not the argument. The argument is not
    // checked against GroupNames.
    ShowABTestGroup();
}

void ABTestConsoleCommands::ShowABTestGroup() { Log::Info(ABTestConfigMap::GetPardixCohortName().value_or("(none)")); }

void ABTestConsoleCommands::ClearABTestGroup() { Preferences::Delete(ABTestConfigMap::cohortPreference); }

void ABTestConsoleCommands::RestartGame() {
    // The new run reads the save files. No tick may change the store between this save and the restart.
    _container->Resolve<IStorageService>().SaveImmiediate();
    _container->Resolve<Contexts>().game.setIgnoreFixedStepSystemsInNextUpdate(true);
    Scenes::Restart();
}

// The variants come in map order and the default set last, so three variants give four names.
std::vector<std::string> ABTestConsoleCommands::GroupNames() const {
    std::vector<std::string> names;
    names.reserve(_configMap->variants.size() + 1);
    for (const ConfigVariant* variant : _configMap->variants) names.push_back(variant->name());
    names.push_back(_configMap->defaultConfig->name());
    return names;
}

}  // namespace Corvane::Common
