/*
 * Enters the gameplay's assets, installers, configs and behaviours into the registry it is given,
 * one Add call for each type. The calls use nothing from one another, and the list is in
 * alphabetical order with capitals before small letters, which is why ChestTriggerBehaviour stands
 * before ChestsConfig. Nothing is returned or stored here; the registry holds the whole outcome.
 */
#include "gameplay/register_types.h"

#include "engine/assets/type_registry.h"
#include "gameplay/ai/ai_service.h"
#include "gameplay/chests/chest.h"
#include "gameplay/coins/animate_coins_gained_service.h"
#include "gameplay/collisions/triggers.h"
#include "gameplay/combat/combat_config.h"
#include "gameplay/combat/damage_dealt_label.h"
#include "gameplay/enemies/enemy.h"
#include "gameplay/enemies/enemy_views.h"
#include "gameplay/experience/experience_config.h"
#include "gameplay/items/armor.h"
#include "gameplay/items/rarity.h"
#include "gameplay/lasers/laser_projectile_view.h"
#include "gameplay/perks/perk_kinds.h"
#include "gameplay/perks/perks_config.h"
#include "gameplay/pickups/drop_table.h"
#include "gameplay/pickups/pickup.h"
#include "gameplay/pickups/pickup_view.h"
#include "gameplay/pits/pits.h"
#include "gameplay/player/input_config.h"
#include "gameplay/player/player_config.h"
#include "gameplay/projectiles/projectile.h"
#include "gameplay/projectiles/projectile_views.h"
#include "gameplay/skills/combat_skills.h"
#include "gameplay/skills/dash_skill.h"
#include "gameplay/stages/wave_systems.h"
#include "gameplay/weapons/contact_weapons.h"
#include "gameplay/weapons/ranged_weapons.h"
#include "gameplay/weapons/weapon_listeners.h"

namespace Corvane {

// The projectile classes hold no code that enlists them, so a new kind of shot needs its own line
// here besides the one of its base class.
void RegisterGameplayTypes(TypeRegistry& types) {
    types.Add<AIInstaller>();
    types.Add<Armor>();
    types.Add<ArtilleryWeapon>();
    // This perk and 26 other types in the list are also added by RegisterPlayerTypes, so the two
    // lists have to be changed together.
    types.Add<BurningBulletsPerk>();
    types.Add<ChargeWeapon>();
    types.Add<Chest>();
    types.Add<ChestTriggerBehaviour>();
    types.Add<ChestsConfig>();
    types.Add<ChestsInstaller>();
    types.Add<CoinPickup>();
    types.Add<CoinsInstaller>();
    types.Add<CombatConfig>();
    types.Add<CombatInstaller>();
    types.Add<CriticalChancePerk>();
    types.Add<CriticalDamagePerk>();
    types.Add<DamageDealtLabel>();
    types.Add<DamagePerk>();
    types.Add<DashSkill>();
    types.Add<DropTable>();
    types.Add<EnemiesConfig>();
    types.Add<EnemiesInstaller>();
    types.Add<Enemy>();
    types.Add<EnemyAnimationEvents>();
    types.Add<EnemyAppearAnimation>();
    types.Add<EquipmentItemsConfig>();
    types.Add<EquipmentItemsInstaller>();
    types.Add<EquippedWeaponAnimationListener>();
    types.Add<EquippedWeaponModelListener>();
    types.Add<ExperienceConfig>();
    types.Add<ExperienceInstaller>();
    types.Add<ExperiencePointPickup>();
    types.Add<ExplosiveProjectile>();
    types.Add<FireRangePerk>();
    types.Add<FireRatioPerk>();
    types.Add<GrenadeSkill>();
    types.Add<GrowingProjectile>();
    // Works as a pair with GrowingProjectile: the asset holds the final size and the time, and
    // this behaviour applies them to the view.
    types.Add<GrowingProjectileView>();
    types.Add<HealthPackPickup>();
    types.Add<HealthPerk>();
    types.Add<HealthPickup>();
    types.Add<HealthRegenPerk>();
    types.Add<InputConfig>();
    types.Add<InputInstaller>();
    types.Add<KnockbackPerk>();
    types.Add<LaserProjectile>();
    types.Add<LaserProjectileView>();
    types.Add<LaserWeapon>();
    types.Add<LevelsConfig>();
    types.Add<LifeStealPerk>();
    types.Add<MeleeWeapon>();
    types.Add<MovementSpeedPerk>();
    types.Add<PerksConfig>();
    types.Add<PerksInstaller>();
    types.Add<PickupTriggerBehaviour>();
    types.Add<PickupView>();
    types.Add<PickupsConfig>();
    types.Add<PickupsInstaller>();
    types.Add<PiercingBulletsPerk>();
    // Has no members of its own, but as a separate C++ type it needs its own call; the same holds
    // for LaserProjectile.
    types.Add<PiercingProjectile>();
    types.Add<PitTriggerBehaviour>();
    types.Add<PitsConfig>();
    types.Add<PlayerConfig>();
    types.Add<PlayerInstaller>();
    // The base of the other shot kinds is not abstract: an asset of this very class is a plain
    // shot.
    types.Add<Projectile>();
    types.Add<ProjectileStartPointLink>();
    types.Add<ProjectileTriggerBehaviour>();
    types.Add<RangedWeapon>();
    types.Add<RaritiesConfig>();
    types.Add<RaritiesInstaller>();
    types.Add<Rarity>();
    types.Add<SetWaveNumberSystem>();
    types.Add<ShockwaveSkill>();
    types.Add<ShockwaveTriggerBehaviour>();
    types.Add<Shotgun>();
    types.Add<SlowingBulletsPerk>();
    types.Add<SpawnIndicatorAnimation>();
    types.Add<SpecialFillPickup>();
    // Its child asset is held as a Projectile pointer, so it can be any of the shot kinds in this
    // list.
    types.Add<SplittingProjectile>();
    types.Add<StagesConfig>();
    types.Add<StagesInstaller>();
    types.Add<Trigger2D>();
    types.Add<TurretSkill>();
    types.Add<WeaponsConfig>();
    types.Add<WeaponsInstaller>();
}

}  // namespace Corvane
