/*
 * Fills the type registry that the caller passes in with the concrete types of the game core, from
 * camera and map behaviours to balance functions, tiles and configs. It is one flat run of Add
 * calls, one per type, with no branches and no state of its own; everything it does lands in the
 * registry. Plain value structs that sit inside a registered type, and abstract bases, are not
 * listed.
 */
#include "game_core/register_types.h"

#include "engine/assets/type_registry.h"
#include "game_core/balance/math_functions.h"
#include "game_core/balance/math_service.h"
#include "game_core/boot/boot_strapper.h"
#include "game_core/camera/camera_config.h"
#include "game_core/camera/camera_cut.h"
#include "game_core/camera/camera_follow.h"
#include "game_core/camera/camera_framing.h"
#include "game_core/camera/camera_settings_debug.h"
#include "game_core/camera/camera_shake.h"
#include "game_core/camera/world_followers.h"
#include "game_core/collisions/team.h"
#include "game_core/destruction/destruction_template_view.h"
#include "game_core/map/map_config.h"
#include "game_core/map/map_exit_view.h"
#include "game_core/map/room_grid.h"
#include "game_core/map/room_markers.h"
#include "game_core/prewarm/prewarm_components.h"
#include "game_core/tiles/grid_tool.h"
#include "game_core/tiles/tile_layout.h"
#include "game_core/time/quality.h"
#include "game_core/time/slowmotion.h"
#include "game_core/views/animator_listeners.h"
#include "game_core/views/movement_listeners.h"

namespace Corvane {

void RegisterGameCoreTypes(TypeRegistry& types) {
    // The list is in alphabetical order, which makes a doubled or forgotten entry easy to spot;
    // put a new type in its place and include its header above.
    types.Add<AimToVelocityRotationAnimationListener>();
    types.Add<ArmorHealthMultiplierFunction>();
    types.Add<AttackAnimatorListener>();
    types.Add<BootStrapper>();
    types.Add<CameraConfig>();
    types.Add<CameraCutOnRoomEntered>();
    types.Add<CameraDistanceBehaviour>();
    types.Add<CameraFollowPoint>();
    types.Add<CameraFramingBehaviour>();
    types.Add<CameraInstaller>();
    types.Add<CameraSettingsDebug>();
    types.Add<CameraShakeExtension>();
    types.Add<CameraShakeOnKilled>();
    types.Add<CoinsForEnemyOnStageFunction>();
    types.Add<DashAnimatorListener>();
    types.Add<DestructionTemplateView>();
    types.Add<DifficultyFunction>();
    types.Add<DisableInGame>();
    types.Add<EnemySpawnPoint>();
    // Stands ahead of PatternTile, its base class, since the order follows the names and not the
    // inheritance. Each of the two has its own entry.
    types.Add<EntityPatternTile>();
    types.Add<EntityReference>();
    types.Add<ExpForEnemyFunction>();
    types.Add<ExpRequiredForLevelsFunction>();
    types.Add<FaceTowardsMainCamera>();
    types.Add<FollowEntityPosition>();
    types.Add<FollowPointRotationListener>();
    types.Add<GenerateImpulseOnHealthLost>();
    // Sorted by its qualified name. The qualifier is needed because the class lives in the nested
    // GridTool namespace.
    types.Add<GridTool::GridTile>();
    types.Add<IgnoreFixedStepSystemsInNextUpdateOnOutOfFocusSetter>();
    types.Add<InterpolatedPositionListener>();
    types.Add<InterpolatedPositionOffsetListener>();
    types.Add<InterpolatedRotationListener>();
    types.Add<LinearCostFunction>();
    types.Add<LookAtMainCamera>();
    types.Add<MapConfig>();
    types.Add<MapExitTriggerBehaviour>();
    types.Add<MapExitView>();
    types.Add<MapInstaller>();
    types.Add<MapScene>();
    types.Add<MathInstaller>();
    // This strategy and the wall one below are concrete. Their base, OnTileEntityCreatedStrategy,
    // has a pure virtual method and cannot be created, so it has no entry.
    types.Add<OnPlayerSpawnPointTileEntityCreatedStrategy>();
    types.Add<OnWallTileEntityCreatedStrategy>();
    types.Add<PatternTile>();
    types.Add<PlayAnimationOnEnable>();
    types.Add<PlayerSpawnPoint>();
    types.Add<PositionListener>();
    types.Add<PowerFunction>();
    types.Add<PrewarmComponentsConfig>();
    types.Add<PrewarmComponentsInstaller>();
    // Its QualitySetting entries are plain structs held by value, so they come in through the
    // config's own Fields.
    types.Add<QualityConfig>();
    types.Add<QualityInstaller>();
    types.Add<RelativeRotation>();
    types.Add<RigidbodyLink>();
    types.Add<RigidbodyPositionListener>();
    types.Add<RoomGrid>();
    types.Add<RoomPiece>();
    types.Add<SlowmotionConfig>();
    types.Add<SlowmotionInstaller>();
    types.Add<SpeedAnimatorListener>();
    types.Add<SteppedEquipmentMultiplierFunction>();
    types.Add<Team>();
    // AbstractBrush is left out because it has pure virtual methods.
    types.Add<TileBrush>();
    types.Add<TileLayout>();
    types.Add<TileLayoutConfig>();
    // Has no data but is still an asset that layers and brushes point to, so it needs its entry.
    types.Add<TileLayoutLayerType>();
    types.Add<TransformLink>();
    types.Add<UpgradeCostFunction>();
    types.Add<VelocityListener>();
    types.Add<WeaponDamageMultiplierFunction>();
}

}  // namespace Corvane
