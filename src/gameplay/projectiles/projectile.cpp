/*
 * Turns shot assets into shot entities. Projectile::Create puts the asset's settings on a new
 * entity as components, and the projectile systems act on the components they find, so a life time
 * or a split is switched on by adding its component. The subclasses extend the field list and, for
 * splitting shots, Create itself. Split later calls Create on another asset for each child, with
 * directions from FanDirection.
 */
#include "gameplay/projectiles/projectile.h"

#include "engine/assets/fields.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/time.h"
#include "engine/scene/template.h"

namespace Corvane {
namespace {

// A null owner counts as having no perk, as does one without modifier sources; any total other
// than 0 counts as having it.
bool HasPiercingPerk(const GameEntity* owner) {
    return owner && owner->hasPiercingBulletsModifierSources() && owner->piercingBulletsModifierSources().totalValue();
}

}  // namespace

// The outermost shots lie on the edges of the angle: with angle 90 and count 4 the step is 30,
// which gives -45, -15, 15 and 45 for index 0 to 3. A count of 1 has no step and would divide by
// zero, so it takes the middle direction unturned.
Vector3 FanDirection(const Vector3& middle, float angle, int count, int index) {
    return count > 1 ? Yaw(angle / (count - 1) * index - angle / 2) * middle : middle;
}

void Projectile::Fields(FieldList& fields) {
    fields.Require("viewTemplate", viewTemplate)
        .Add("hitVFXtemplate", hitVFXtemplate, "Shown where a hit ends it")
        .Add("destructionSound", destructionSound)
        .Add("setDirectionTowardsDefenderSystem", setDirectionTowardsDefenderSystem)
        .Add("isAimingAhead", isAimingAhead)
        .Add("maxRotationSpeed", maxRotationSpeed)
        .Add("maxRotationAngles", maxRotationAngles)
        .Add("knockbackPower", knockbackPower, "Added to the weapon's knockback")
        .Add("keepLookingForTargetDefender", keepLookingForTargetDefender)
        .Add("dampenSpeed", dampenSpeed, "The speed that it loses each second")
        .Add("lifeTime", lifeTime, "0 for no limit")
        .Add("destroyOnEnemyCollision", destroyOnEnemyCollision, "Off, it pierces");
}

GameEntity* Projectile::Create(Contexts& contexts, float projectileSpeed, int attackerEntityId, Team* team,
                               float damage, Vector3 spawnPosition, Vector3 movementDirection) {
    // The height of the spawn point is dropped: a muzzle at height 2.5 still gives a shot at
    // flightHeight, which is 1.
    const Vector3 start(spawnPosition.x, flightHeight, spawnPosition.z);
    const Vector3 direction = Flattened(movementDirection);
    const float heading = SignedAngle(Axis::forward, direction);

    GameEntity* shot = contexts.game.CreateEntity();
    // UpdateProjectileLifetimeSystem picks up any shot with this component and would end one with
    // 0 left at its first tick, so a shot without a limit goes without the component.
    if (lifeTime > 0) shot->AddLifeTime(lifeTime);
    if (dampenSpeed > 0) shot->AddDampenSpeed(dampenSpeed);
    shot->AddProjectile(this);
    shot->AddDamage(damage);
    shot->AddPosition(start);
    // SplitProjectileSystem measures the flown distance from here, so a child of a split counts
    // from where it was made.
    shot->AddStartPosition(start);
    shot->AddMovementDirection(direction);
    shot->AddRotation(heading);
    shot->AddMaxSpeed(projectileSpeed);
    shot->AddSpeed(projectileSpeed);
    shot->AddOwnerEntityId(attackerEntityId);
    shot->AddTeam(team);
    shot->AddCreationTime(Time::time());
    if (setDirectionTowardsDefenderSystem) {
        shot->setSetDirectionTowardsDefender(true);
        shot->AddMaxRotationSpeed(maxRotationSpeed);
        shot->AddRotationForceAngles(maxRotationAngles);
        shot->setAimAhead(isAimingAhead);
        shot->setKeepLookingForTargetDefender(keepLookingForTargetDefender);
        shot->setIsMovementDirectionRotationDependent(true);
    }
    if (destructionSound) shot->AddDestructionSound(destructionSound);
    // Settled once, at launch. The kind is asked first, so an explosive shot never looks up its
    // owner.
    shot->setPiercingBulletsModifier(isPiercingByPerk() &&
                                     HasPiercingPerk(GetEntityWithId(contexts.game, attackerEntityId)));
    shot->AddKnockbackPower(knockbackPower);
    shot->AddLoadViewQuaternion(Yaw(heading));
    shot->AddLoadViewRequest(viewTemplate);
    return shot;
}

void ExplosiveProjectile::Fields(FieldList& fields) {
    Projectile::Fields(fields);
    fields.Add("explosionRange", explosionRange);
}

void GrowingProjectile::Fields(FieldList& fields) {
    Projectile::Fields(fields);
    fields.Add("growSize", growSize, "The scale that it reaches").Add("growTime", growTime);
}

// Its body's radius grows with it, and a sphere needs a radius above 0, as colliders require of their own.
void GrowingProjectile::Validate(const ContentNode& node) const {
    node.Require(growSize > 0, "growSize", "must be above 0");
}

void SplittingProjectile::Fields(FieldList& fields) {
    Projectile::Fields(fields);
    fields.Add("splitDistance", splitDistance)
        .Add("splittedAmount", splittedAmount)
        .Add("splitAngle", splitAngle, "The width of the fan")
        .Require("splittedProjectile", splittedProjectile);
}

// Each child may split again, so a fan of very many would flood the room.
void SplittingProjectile::Validate(const ContentNode& node) const {
    node.Require(splittedAmount <= 20, "splittedAmount", "must be 20 at most");
}

GameEntity* SplittingProjectile::Create(Contexts& contexts, float projectileSpeed, int attackerEntityId, Team* team,
                                        float damage, Vector3 spawnPosition, Vector3 movementDirection) {
    GameEntity* shot =
        Projectile::Create(contexts, projectileSpeed, attackerEntityId, team, damage, spawnPosition, movementDirection);
    shot->AddSplittingProjectile(this);
    shot->AddSplitDistance(splitDistance);
    return shot;
}

void SplittingProjectile::Split(Contexts& contexts, Vector3 position, Vector3 direction, int attackerEntityId,
                                Team* team, Weapon* weapon, float speed, float damage) const {
    for (int i = 0; i < splittedAmount; ++i) {
        // Create is virtual, so a child gets the set-up of its own asset, not that of the shot it
        // came from; only speed, damage, team, owner and any weapon carry over.
        GameEntity* child =
            splittedProjectile->Create(contexts, speed, attackerEntityId, team, damage, position,
                                       FanDirection(Normalized(direction), splitAngle, splittedAmount, i));
        if (weapon) child->AddWeapon(weapon);
    }
}

}  // namespace Corvane
