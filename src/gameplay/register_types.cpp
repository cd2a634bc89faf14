#include "gameplay/register_types.h"

#include "engine/assets/type_registry.h"
#include "gameplay/ai/ai_service.h"
#include "gameplay/collisions/triggers.h"
#include "gameplay/combat/combat_config.h"
#include "gameplay/combat/damage_dealt_label.h"
#include "gameplay/items/armor.h"
#include "gameplay/items/rarity.h"
#include "gameplay/lasers/laser_projectile_view.h"
#include "gameplay/player/register_player_types.h"
#include "gameplay/projectiles/projectile.h"
#include "gameplay/projectiles/projectile_views.h"
#include "gameplay/stages/register_stage_types.h"
#include "gameplay/weapons/contact_weapons.h"
#include "gameplay/weapons/ranged_weapons.h"
#include "gameplay/weapons/weapon_listeners.h"

namespace Corvane {

void RegisterGameplayTypes(TypeRegistry& types) {
    RegisterPlayerTypes(types);
    RegisterStageTypes(types);

    types.Add<AIInstaller>();
    types.Add<Armor>();
    types.Add<ArtilleryWeapon>();
    types.Add<ChargeWeapon>();
    types.Add<ChestTriggerBehaviour>();
    types.Add<CombatConfig>();
    types.Add<CombatInstaller>();
    types.Add<DamageDealtLabel>();
    types.Add<EquipmentItemsConfig>();
    types.Add<EquipmentItemsInstaller>();
    types.Add<EquippedWeaponAnimationListener>();
    types.Add<EquippedWeaponModelListener>();
    types.Add<ExplosiveProjectile>();
    types.Add<GrowingProjectile>();
    types.Add<GrowingProjectileView>();
    types.Add<LaserProjectile>();
    types.Add<LaserProjectileView>();
    types.Add<LaserWeapon>();
    types.Add<MeleeWeapon>();
    types.Add<PickupTriggerBehaviour>();
    types.Add<PiercingProjectile>();
    types.Add<Projectile>();
    types.Add<ProjectileStartPointLink>();
    types.Add<ProjectileTriggerBehaviour>();
    types.Add<RangedWeapon>();
    types.Add<RaritiesConfig>();
    types.Add<RaritiesInstaller>();
    types.Add<Rarity>();
    types.Add<Shotgun>();
    types.Add<SplittingProjectile>();
    types.Add<Trigger2D>();
    types.Add<WeaponsConfig>();
    types.Add<WeaponsInstaller>();
}

}  // namespace Corvane
