/*
 * Enters the player's assets and behaviours into the registry it is given, one Add call for each
 * type, with the perks, skills, input, coins and experience types among them. It keeps no state
 * and reads nothing back, so its whole effect is on that registry.
 */
#include "gameplay/player/register_player_types.h"

#include "gameplay/coins/animate_coins_gained_service.h"
#include "gameplay/experience/experience_config.h"
#include "gameplay/perks/perk_kinds.h"
#include "gameplay/perks/perks_config.h"
#include "gameplay/player/input_config.h"
#include "gameplay/player/player_config.h"
#include "gameplay/skills/combat_skills.h"
#include "gameplay/skills/dash_skill.h"

namespace Corvane {

// RegisterGameplayTypes adds each of these types too, so a type renamed or removed here has to
// change there as well.
void RegisterPlayerTypes(TypeRegistry& types) {
    types.Add<BurningBulletsPerk>();
    types.Add<CoinsInstaller>();
    types.Add<CriticalChancePerk>();
    types.Add<CriticalDamagePerk>();
    types.Add<DamagePerk>();
    types.Add<DashSkill>();
    types.Add<ExperienceConfig>();
    types.Add<ExperienceInstaller>();
    types.Add<FireRangePerk>();
    types.Add<FireRatioPerk>();
    types.Add<GrenadeSkill>();
    types.Add<HealthPerk>();
    types.Add<HealthRegenPerk>();
    types.Add<InputConfig>();
    types.Add<InputInstaller>();
    types.Add<KnockbackPerk>();
    types.Add<LifeStealPerk>();
    types.Add<MovementSpeedPerk>();
    types.Add<PerksConfig>();
    types.Add<PerksInstaller>();
    types.Add<PiercingBulletsPerk>();
    types.Add<PlayerConfig>();
    types.Add<PlayerInstaller>();
    types.Add<ShockwaveSkill>();
    types.Add<ShockwaveTriggerBehaviour>();
    types.Add<SlowingBulletsPerk>();
    types.Add<TurretSkill>();
}

}  // namespace Corvane
