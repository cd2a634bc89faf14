/*
 * Carries out three skills: a thrown grenade, a spreading shockwave and a turret. Each Use lets
 * Skill::Use start the cooldown, then creates an entity and describes the effect in its
 * components; the moving, spreading and fighting are left to systems that act on these. Fields
 * ties the members to named content values, and Validate checks the numbers that the later steps
 * depend on. Contacts of the shockwave come back through a trigger behaviour, which passes them on
 * as entities.
 */
#include "gameplay/skills/combat_skills.h"

#include "engine/core/time.h"
#include "engine/scene/template.h"
#include "game_core/balance/math_functions.h"
#include "gameplay/items/rarity.h"
#include "gameplay/projectiles/projectile.h"
#include "gameplay/weapons/attacker.h"

namespace Corvane {
namespace {

// The user must have an equipped weapon, and that weapon a level.
int WeaponLevelOf(const GameEntity& user) { return user.equippedWeapon().value->level().value; }

}  // namespace

void GrenadeSkill::Fields(FieldList& fields) {
    // The base call keeps the cooldown's delay among the fields.
    Skill::Fields(fields);
    fields.Require("projectile", projectile)
        .Add("damage", damage)
        .Add("projectileSpeed", projectileSpeed)
        .Require("grenadeDamageMultiplier", grenadeDamageMultiplier, "Over the level of the user's weapon");
}

void GrenadeSkill::Validate(const ContentNode& node) const {
    // With a lifetime of 0, a throw without a target would have a way of length 0 and so no
    // direction.
    node.Require(projectile->lifeTime > 0, "projectile", "needs a lifetime, which limits a throw without a target");
}

void GrenadeSkill::Use(Contexts& contexts, GameEntity* user, GameEntity* skillEntity) const {
    Skill::Use(contexts, user, skillEntity);

    const Vector3 start = user->position().value;
    const GameEntity* target = TargetDefenderOf(contexts.game, *user);
    // With a target, the way is the flattened gap to it. Without one it leads straight ahead, as
    // far as the grenade flies in its lifetime: a speed of 10 and a lifetime of 2 give 20 units.
    const Vector3 way = target ? Flattened(target->position().value - start)
                               : Yaw(user->rotation().value) * Axis::forward * (projectileSpeed * projectile->lifeTime);
    // The function is read at the weapon's level; if it gives 1.5 there, a damage of 20 becomes
    // 30.
    const float multiplier = grenadeDamageMultiplier->GetValue(static_cast<float>(WeaponLevelOf(*user)));

    GameEntity* grenade = projectile->Create(contexts, projectileSpeed, user->id().value, user->team().value,
                                             multiplier * static_cast<float>(damage), start, Normalized(way));
    if (target) grenade->AddTargetDefenderEntityId(target->id().value);
    // Measured from the start that the grenade itself carries, so that the way keeps its length
    // and direction from there.
    grenade->AddTargetPosition(grenade->startPosition().value + way);
    // Counts from 0; AutoExplodeGrenadeSystem destroys the grenade once this has passed 1.
    grenade->AddTargetPositionProgress(0);
}

void ShockwaveSkill::Fields(FieldList& fields) {
    Skill::Fields(fields);
    fields.Require("template", template_, "A ring of radius 1")
        .Add("range", range)
        .Add("knockbackPower", knockbackPower)
        .Add("spreadTime", spreadTime)
        .Add("damage", damage);
}

void ShockwaveSkill::Validate(const ContentNode& node) const {
    // A ring with a range of 0 would count as fully spread from the start and be destroyed.
    node.Require(range > 0, "range", "must be above 0");
    // SetShockwaveRangeSystem divides the ring's age by this.
    node.Require(spreadTime > 0, "spreadTime", "must be above 0");
}

void ShockwaveSkill::Use(Contexts& contexts, GameEntity* user, GameEntity* skillEntity) const {
    Skill::Use(contexts, user, skillEntity);

    GameEntity* shockwave = contexts.game.CreateEntity();
    shockwave->setShockwave(true);
    shockwave->AddPosition(user->position().value);
    shockwave->AddTargetRange(range);
    // Grows from 0 to the target range over spreadTime, counted from the creation time below: with
    // a range of 6 and 0.5 seconds, the ring stands at 3 after 0.25 seconds.
    shockwave->AddRange(0);
    shockwave->AddKnockbackPower(knockbackPower);
    // Names the user as the one who deals the damage when the ring strikes an enemy.
    shockwave->AddOwnerEntityId(user->id().value);
    shockwave->AddTime(spreadTime);
    shockwave->AddCreationTime(Time::time());
    shockwave->AddLoadViewRequest(template_);
    shockwave->AddDamage(damage);
}

void ShockwaveTriggerBehaviour::OnTriggered(int otherEntityId) {
    // The ring's id goes first and the id of what it reached second. HandleShockwaveTriggerSystem
    // acts on the contact later, outside this callback.
    _contexts->game.CreateEntity()->AddShockwaveTrigger(entityId(), otherEntityId);
}

void TurretSkill::Fields(FieldList& fields) {
    Skill::Fields(fields);
    fields.Require("turretTemplate", turretTemplate)
        .Require("turretWeapon", turretWeapon)
        .Require("weaponRarity", weaponRarity)
        .Add("movementSpeed", movementSpeed)
        .Add("followPlayer", followPlayer)
        .Add("followDistance", followDistance)
        .Add("maxTurretDuration", maxTurretDuration, "In seconds, when nothing hits it")
        .Add("maxRotationSpeed", maxRotationSpeed);
}

void TurretSkill::Validate(const ContentNode& node) const {
    node.Require(maxTurretDuration > 0, "maxTurretDuration", "must be above 0");
}

void TurretSkill::Use(Contexts& contexts, GameEntity* user, GameEntity* skillEntity) const {
    Skill::Use(contexts, user, skillEntity);

    GameEntity* turret = contexts.game.CreateEntity();
    turret->setTurret(true);
    turret->AddLoadViewRequest(turretTemplate);
    turret->AddTeam(user->team().value);
    turret->setPlayerTeam(true);
    turret->AddCreationTime(Time::time());
    turret->AddDepleteHealthDuration(maxTurretDuration);
    // The user's present health serves as both maximum and start, so a user with 40 of 100 left
    // sets down a turret with 40 of 40.
    turret->AddMaxHealth(user->health().value);
    turret->AddHealth(user->health().value);
    Arm(contexts, *turret, WeaponLevelOf(*user));
    SetMovement(*turret, *user);
}

void TurretSkill::Arm(Contexts& contexts, GameEntity& turret, int level) const {
    // The weapon is made for the turret, which thereby owns it, and not for the user, whose
    // equipment stays as it is.
    turretWeapon->CreateForOwner(contexts, &turret, level, weaponRarity, std::nullopt)->setEquipped(true);
    turret.setAimAhead(true);
    turret.setAttackCommand(true);
    turret.setNeedsTargetDefenderInRangeToAttack(true);
    turret.setKeepLookingForTargetDefender(true);
    // Taken from the weapon, so that the distance at which it notices a target and its reach are
    // the same number.
    turret.AddAggroDistance(turretWeapon->range);
    turret.setShootForward(true);
}

void TurretSkill::SetMovement(GameEntity& turret, const GameEntity& user) const {
    turret.AddPosition(Flattened(user.position().value));
    turret.AddRotation(0);
    turret.AddMaxRotationSpeed(maxRotationSpeed);
    turret.AddBaseSpeed(movementSpeed);
    turret.AddMaxSpeed(movementSpeed);
    turret.AddSpeed(movementSpeed);
    turret.AddVelocity({});
    turret.setIsUsingNavmesh(true);
    turret.setNonKnockbackable(true);
    // Both components come together or not at all; followDistance has no effect while followPlayer
    // is off.
    if (followPlayer) {
        turret.AddFollowTarget(user.id().value);
        turret.AddFollowDistance(followDistance);
    }
}

}  // namespace Corvane
