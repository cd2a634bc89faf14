/*
 * Fixes the order in which the systems run by adding them one after another to two lists, one for
 * the fixed tick and one for the frame. The constructors hold nothing but that order. Within a
 * list the systems share one Contexts, through which a later system can find what an earlier one
 * changed, so moving a line can change behaviour even though no system names another here.
 */
#include "app/system_trees.h"

#include "app/movement_system.h"
#include "entity_model/cleanup/cleanup_systems.h"
#include "entity_model/generated/game_event_systems.h"
#include "game_core/destruction/destroy_systems.h"
#include "game_core/map/map_system.h"
#include "game_core/movement/interpolation_systems.h"
#include "game_core/prewarm/prewarm_components.h"
#include "game_core/state/game_state.h"
#include "game_core/time/quality.h"
#include "game_core/time/slowmotion.h"
#include "game_core/time/time_systems.h"
#include "game_core/views/view_systems.h"
#include "gameplay/ai/ai_system.h"
#include "gameplay/coins/coins_system.h"
#include "gameplay/collisions/collisions_system.h"
#include "gameplay/combat/combat_system.h"
#include "gameplay/equipment/items_system.h"
#include "gameplay/experience/experience_system.h"
#include "gameplay/perks/perks_system.h"
#include "gameplay/pickups/pickups_system.h"
#include "gameplay/pits/pits.h"
#include "gameplay/player/player_system.h"
#include "gameplay/saving/save_system.h"
#include "gameplay/skills/skills_system.h"
#include "gameplay/stages/stages_system.h"
#include "services/analytics/app_event_systems.h"

namespace Corvane {

FixedStepSystems::FixedStepSystems(Contexts& contexts) {
    Add<AppAnalyticsSystem>(contexts);
    Add<AmplitudeSystem>(contexts);
    Add<PrewarmComponentsSystem>(contexts);
    // Slow motion stands before the fixed delta time, so a change made here can take effect on the
    // step within the same tick.
    Add<SlowmotionSystem>(contexts);
    Add<SetFixedDeltaTimeSystem>(contexts);
    Add<QualitySystem>(contexts);
    Add<GameStateSystem>(contexts);
    Add<PerksSystem>(contexts);
    Add<PickupsSystem>(contexts);
    Add<AISystem>(contexts);
    Add<PlayerSystem>(contexts);
    Add<ExperienceSystem>(contexts);
    Add<StagesSystem>(contexts);
    Add<MapSystem>(contexts);
    Add<ItemsSystem>(contexts);
    Add<TimeSystem>(contexts);
    Add<MovementSystem>(contexts);
    Add<PitsSystem>(contexts);
    Add<CollisionsSystem>(contexts);
    Add<SkillsSystem>(contexts);
    Add<CombatSystem>(contexts);
    Add<CoinsSystem>(contexts);
    Add<SaveSystem>(contexts);
    // The rules above have run by now, so the views work on the state they leave. Destruction and
    // cleanup stand last, so what they remove is still there for the systems before them.
    Add<ViewsSystem>(contexts);
    Add<GameEventSystems>(contexts);
    Add<DestroySystems>(contexts);
    Add<GameCleanupSystems>(contexts);
}

VariableStepSystems::VariableStepSystems(Contexts& contexts) {
    // The event systems follow the interpolation, so that they can report this frame's values
    // instead of those of the frame before.
    Add<InterpolatePositionSystem>(contexts);
    Add<InterpolateRotationSystem>(contexts);
    Add<InterpolatedPositionEventSystem>(contexts);
    Add<InterpolatedRotationEventSystem>(contexts);
}

}  // namespace Corvane
