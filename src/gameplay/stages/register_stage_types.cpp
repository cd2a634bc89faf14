/*
 * Enters the asset, view and system types of stages, enemies, pickups, pits and chests in the
 * registry that the caller passes in. The list is sorted by name with capitals before small
 * letters, so PickupView comes before PickupsConfig; keeping that order makes a double entry easy
 * to spot. The structs that LevelsConfig holds by value, such as LevelRoomConfig, have no entry
 * here and describe themselves through their own Fields methods.
 */
#include "gameplay/stages/register_stage_types.h"

#include "engine/assets/type_registry.h"
#include "gameplay/chests/chest.h"
#include "gameplay/enemies/enemy.h"
#include "gameplay/enemies/enemy_views.h"
#include "gameplay/pickups/drop_table.h"
#include "gameplay/pickups/pickup.h"
#include "gameplay/pickups/pickup_view.h"
#include "gameplay/pits/pits.h"
#include "gameplay/stages/wave_systems.h"

namespace Corvane {

void RegisterStageTypes(TypeRegistry& types) {
    types.Add<Chest>();
    types.Add<ChestsConfig>();
    types.Add<ChestsInstaller>();
    types.Add<CoinPickup>();
    types.Add<DropTable>();
    types.Add<EnemiesConfig>();
    types.Add<EnemiesInstaller>();
    types.Add<Enemy>();
    types.Add<EnemyAnimationEvents>();
    types.Add<EnemyAppearAnimation>();
    types.Add<ExperiencePointPickup>();
    types.Add<HealthPackPickup>();
    types.Add<HealthPickup>();
    types.Add<LevelsConfig>();
    types.Add<PickupView>();
    types.Add<PickupsConfig>();
    types.Add<PickupsInstaller>();
    types.Add<PitTriggerBehaviour>();
    types.Add<PitsConfig>();
    types.Add<SetWaveNumberSystem>();
    types.Add<SpawnIndicatorAnimation>();
    types.Add<SpecialFillPickup>();
    types.Add<StagesConfig>();
    types.Add<StagesInstaller>();
}

}  // namespace Corvane
