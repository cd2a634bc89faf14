/*
 * Fixes the order of combat within a tick, which is the order of the Add calls. Reactive systems
 * answer what earlier ones changed, so moving a line can delay its effect by a tick or lose it.
 */
#include "gameplay/combat/combat_system.h"

#include "gameplay/combat/attack_systems.h"
#include "gameplay/combat/damage_systems.h"
#include "gameplay/combat/hit_feedback_systems.h"
#include "gameplay/combat/targeting_systems.h"
#include "gameplay/lasers/laser_systems.h"
#include "gameplay/projectiles/projectile_systems.h"

namespace Corvane {

CombatSystem::CombatSystem(Contexts& contexts) {
    Add<SetWeaponCooldownLeftSystem>(contexts);
    Add<StartAimingSystem>(contexts);
    Add<UpdateAimingSystem>(contexts);
    Add<EndAimingSystem>(contexts);
    Add<StopEnemyOnAttackSystem>(contexts);
    Add<UpdateProjectileLifetimeSystem>(contexts);
    // Follows EndAimingSystem so that a shot goes off in the tick in which its aim ends, and
    // precedes ChangeEnemyWeaponSystem, which looks at the new attack time and any follow-up aim.
    Add<AttackSystem>(contexts);
    Add<ChangeEnemyWeaponSystem>(contexts);
    Add<FadeInLaserSystem>(contexts);
    Add<AimLaserAttackSystem>(contexts);
    Add<DealExplosionDamageSystem>(contexts);
    // The roll and the factor must come before DealDamageSystem, which reads the damage of a
    // request once and ends the request.
    Add<CheckIfDamageIsCriticalSystem>(contexts);
    Add<ApplyCriticalDamageSystem>(contexts);
    Add<DealDamageSystem>(contexts);
    Add<KillSystem>(contexts);
    Add<DisableLaserOnKillSystem>(contexts);
    Add<ShowDamageDealtSystem>(contexts);
    Add<DestroyProjectilesOnGameplayFinishedSystem>(contexts);
    Add<SplitProjectileSystem>(contexts);
    Add<SpawnHitVFXSystem>(contexts);
    Add<DepleteHealthOverDurationSystem>(contexts);
    // After the kills of this tick, so a dead robot is never chosen.
    Add<KeepLookingForClosestsTargetDefenderSystem>(contexts);
    Add<PlayDamageSoundSystem>(contexts);
    Add<PlayProjectilesDestructionSoundSystem>(contexts);
    Add<ExplodeExplosiveProjectileOnDestroySystem>(contexts);
}

}  // namespace Corvane
