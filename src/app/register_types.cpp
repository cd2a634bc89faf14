/*
 * Hands one registry to the registration function of each module in turn and then adds the three
 * classes of the app folder itself, so that one call fills the registry.
 */
#include "app/register_types.h"

#include "app/console_commands.h"
#include "app/game_controller.h"
#include "app/game_installer.h"
#include "common/register_types.h"
#include "engine/assets/type_registry.h"
#include "game_core/register_types.h"
#include "gameplay/register_types.h"
#include "services/register_types.h"
#include "ui/register_types.h"

namespace Corvane {

void RegisterGameTypes(TypeRegistry& types) {
    RegisterCommonTypes(types);
    RegisterGameCoreTypes(types);
    RegisterServiceTypes(types);
    RegisterGameplayTypes(types);
    RegisterInterfaceTypes(types);

    types.Add<ConsoleCommands>();
    types.Add<GameController>();
    types.Add<GameInstaller>();
}

}  // namespace Corvane
