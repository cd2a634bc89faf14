#include "game_core/register_types.h"

#include "engine/assets/type_registry.h"
#include "game_core/balance/math_functions.h"
#include "game_core/balance/math_service.h"
#include "game_core/boot/boot_strapper.h"
#include "game_core/collisions/team.h"
#include "game_core/destruction/destruction_template_view.h"
#include "game_core/map/map_config.h"
#include "game_core/map/room_grid.h"
#include "game_core/map/room_markers.h"
#include "game_core/time/quality.h"
#include "game_core/time/slowmotion.h"
#include "game_core/views/animator_listeners.h"
#include "game_core/views/movement_listeners.h"

namespace Corvane {

void RegisterGameCoreTypes(TypeRegistry& types) {
    types.Add<AimToVelocityRotationAnimationListener>();
    types.Add<ArmorHealthMultiplierFunction>();
    types.Add<AttackAnimatorListener>();
    types.Add<BootStrapper>();
    types.Add<CoinsForEnemyOnStageFunction>();
    types.Add<DashAnimatorListener>();
    types.Add<DestructionTemplateView>();
    types.Add<DifficultyFunction>();
    types.Add<DisableInGame>();
    types.Add<EnemySpawnPoint>();
    types.Add<EntityReference>();
    types.Add<ExpForEnemyFunction>();
    types.Add<ExpRequiredForLevelsFunction>();
    types.Add<IgnoreFixedStepSystemsInNextUpdateOnOutOfFocusSetter>();
    types.Add<InterpolatedPositionListener>();
    types.Add<InterpolatedPositionOffsetListener>();
    types.Add<InterpolatedRotationListener>();
    types.Add<MapConfig>();
    types.Add<MapExitTriggerBehaviour>();
    types.Add<MapInstaller>();
    types.Add<MapScene>();
    types.Add<MathInstaller>();
    types.Add<PlayerSpawnPoint>();
    types.Add<PositionListener>();
    types.Add<QualityConfig>();
    types.Add<QualityInstaller>();
    types.Add<RigidbodyLink>();
    types.Add<RigidbodyPositionListener>();
    types.Add<RoomGrid>();
    types.Add<RoomPiece>();
    types.Add<SlowmotionConfig>();
    types.Add<SlowmotionInstaller>();
    types.Add<SpeedAnimatorListener>();
    types.Add<Team>();
    types.Add<TransformLink>();
    types.Add<UpgradeCostFunction>();
    types.Add<VelocityListener>();
    types.Add<WeaponDamageMultiplierFunction>();
}

}  // namespace Corvane
