/*
 * Turns an attack into projectile entities: a single shot, a fan, a shell bound for a marked zone,
 * or a beam. All of them go through Launch, which creates the entity with the attacker's damage.
 * Artillery needs two calls in order: StartAiming leaves the zone on the attacker, and Attack
 * takes it off and hands it to the shell. The laser leaves its beam on the attacker together with
 * the heading where the sweep ends, and starts no other while that component is there.
 */
#include "gameplay/weapons/ranged_weapons.h"

#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "engine/scene/template.h"
#include "game_core/movement/movement_math.h"
#include "gameplay/projectiles/projectile.h"
#include "gameplay/weapons/attacker.h"

namespace Corvane {

void RangedWeapon::Fields(FieldList& fields) {
    Weapon::Fields(fields);
    fields.Require("projectile", projectile)
        .Add("projectileSpeed", projectileSpeed, "Units a second; for a laser, degrees a second")
        .Add("projectileSpeedRandomness", projectileSpeedRandomness, "The share by which the speed varies either way")
        .Add("projectileInaccuracyAngle", projectileInaccuracyAngle);
}

// A shot that stands still and has no lifetime would stay for good, and a sweep that does not turn would never end.
void RangedWeapon::Validate(const ContentNode& node) const {
    Weapon::Validate(node);
    // A shell takes its speed from its time of flight.
    const bool flies = projectileSpeed > 0 || IsA<ArtilleryWeapon>(*this);
    node.Require(flies, "projectileSpeed", "must be above 0");
}

void RangedWeapon::Attack(Contexts& contexts, GameEntity* attacker, Vector3 aimTargetPosition, GameEntity* weapon,
                          GameEntity* /*defender*/) {
    const Vector3 start = GetSpawnPosition(attacker);
    // The direction is taken from the muzzle and not from the attacker's position, so that without
    // inaccuracy the shot heads exactly for the aim point.
    const Vector3 direction = GetRandomProjectileInaccuracy() * Normalized(aimTargetPosition - start);
    CreateProjectile(contexts, attacker, attacker->team().value, weapon, start, direction);
}

Vector3 RangedWeapon::GetSpawnPosition(const GameEntity* attacker) const { return MuzzlePositionOf(*attacker); }

Quaternion RangedWeapon::GetRandomProjectileInaccuracy() const {
    // The x of a point in the unit circle lies between -1 and 1, so an angle of 10 turns the shot
    // by up to 10 degrees to either side, a spread of 20 in all.
    return Yaw(projectileInaccuracyAngle * Random::InsideUnitCircle().x);
}

GameEntity* RangedWeapon::CreateProjectile(Contexts& contexts, const GameEntity* attacker, Team* team,
                                           const GameEntity* weapon, Vector3 spawnPosition,
                                           Vector3 movementDirection) const {
    // The random term runs from -1 to 1 before it is scaled: a speed of 10 with a randomness of
    // 0.2 gives 8 to 12.
    const float speed = projectileSpeed * (1 + projectileSpeedRandomness * 2 * (Random::Value() - 0.5f));
    return Launch(contexts, attacker, team, weapon, spawnPosition, movementDirection, speed);
}

GameEntity* RangedWeapon::Launch(Contexts& contexts, const GameEntity* attacker, Team* team, const GameEntity* weapon,
                                 Vector3 spawnPosition, Vector3 movementDirection, float speed) const {
    // The damage is worked out at launch and handed over as a number, so a perk gained while the
    // shot is under way does not change it.
    GameEntity* shot = projectile->Create(contexts, speed, attacker->id().value, team, AttackDamageOf(*attacker),
                                          spawnPosition, movementDirection);
    // The parameter is the item entity, while the shot gets the Weapon object that the item refers
    // to. The item must therefore not be null.
    shot->AddWeapon(weapon->weapon().value);
    return shot;
}

void Shotgun::Fields(FieldList& fields) {
    RangedWeapon::Fields(fields);
    fields.Add("bullets", bullets).Add("angle", angle, "The width of the fan");
}

void Shotgun::Validate(const ContentNode& node) const {
    RangedWeapon::Validate(node);
    node.Require(bullets <= 50, "bullets", "must be 50 at most");
    // Its score divides by it.
    node.Require(angle > 0, "angle", "must be above 0");
}

void Shotgun::Attack(Contexts& contexts, GameEntity* attacker, Vector3 aimTargetPosition, GameEntity* weapon,
                     GameEntity* /*defender*/) {
    const Vector3 start = GetSpawnPosition(attacker);
    // The aim is worked out once and shared by the whole fan. The inaccuracy angle plays no part
    // here, but CreateProjectile still draws a speed for each bullet.
    const Vector3 aim = Normalized(aimTargetPosition - start);
    for (int i = 0; i < bullets; ++i) {
        CreateProjectile(contexts, attacker, attacker->team().value, weapon, start,
                         FanDirection(aim, angle, bullets, i));
    }
}

void ArtilleryWeapon::Fields(FieldList& fields) {
    RangedWeapon::Fields(fields);
    fields.Require("zoneTemplate", zoneTemplate)
        .Add("inaccuracyRange", inaccuracyRange, "How far off the zone may lie");
}

void ArtilleryWeapon::Validate(const ContentNode& node) const {
    RangedWeapon::Validate(node);
    // Attack divides by this time to get the shell's speed. A null projectile passes this check,
    // as it has no lifeTime to read.
    node.Require(!projectile || projectile->lifeTime > 0, "projectile",
                 "needs a lifeTime, which is its time of flight");
}

void ArtilleryWeapon::StartAiming(Contexts& contexts, GameEntity* attacker, GameEntity* target) {
    // The zone takes its size from the explosion, so a weapon with another kind of projectile
    // marks no zone, and Attack then fires nothing.
    const auto* shell = dynamic_cast<const ExplosiveProjectile*>(projectile);
    // Later calls during the same aiming leave the zone where the first one put it, even if the
    // target has moved since.
    if (attacker->hasArtilleryAttackIndicator() || !target || !shell) return;
    GameEntity* zone = contexts.game.CreateEntity();
    zone->AddPosition(target->position().value + inaccuracyRange * ToGameVector3(Random::InsideUnitCircle()));
    zone->AddRange(shell->explosionRange);
    zone->AddLoadViewRequest(zoneTemplate);
    attacker->AddArtilleryAttackIndicator(zone);
}

void ArtilleryWeapon::Attack(Contexts& contexts, GameEntity* attacker, Vector3 /*aimTargetPosition*/,
                             GameEntity* weapon, GameEntity* /*defender*/) {
    if (!attacker->hasArtilleryAttackIndicator()) return;
    // The reference is copied before its component is removed. Removing it ahead of the null check
    // also lets the attacker mark a new zone when this one is gone.
    const EntityRef zone = attacker->artilleryAttackIndicator().value;
    attacker->RemoveArtilleryAttackIndicator();
    if (!zone) return;

    const Vector3 toZone = zone->position().value - attacker->position().value;
    // The speed follows from the distance: 12 units with a lifeTime of 1.5 make 8 units a second.
    // Launch is called directly because CreateProjectile would use projectileSpeed and its
    // randomness instead.
    GameEntity* shell = Launch(contexts, attacker, attacker->team().value, weapon, GetSpawnPosition(attacker),
                               Normalized(toZone), glm::length(toZone) / projectile->lifeTime);
    shell->AddArtilleryAttackIndicator(zone);
    shell->AddTargetPosition(zone->position().value);
    shell->AddTargetPositionProgress(0);
}

void LaserWeapon::Fields(FieldList& fields) {
    RangedWeapon::Fields(fields);
    fields.Add("fadeInTime", fadeInTime, "How long the beam shows before it hurts and sweeps")
        .Add("angle", angle, "The width of the sweep")
        .Add("collisionInterval", collisionInterval, "Unused: attacksPerSecond gives the seconds between hits");
}

void LaserWeapon::Attack(Contexts& contexts, GameEntity* attacker, Vector3 /*aimTargetPosition*/, GameEntity* weapon,
                         GameEntity* defender) {
    if (attacker->hasLaserAttack() || !defender) return;
    const Vector3 start = GetSpawnPosition(attacker);
    // The signed angle runs from -180 to 180, and adding 360 keeps the headings of the sweep above
    // 0. A target at -30 degrees with a sweep of 60 gives a heading of 330 and a sweep from 300 to
    // 360, so the end is the larger number and nothing wraps around.
    const float heading = 360 + SignedAngle(Axis::forward, Flattened(defender->position().value - start));

    GameEntity* laser = CreateProjectile(contexts, attacker, attacker->team().value, weapon, start);
    laser->ReplaceRotation(heading - angle / 2);
    laser->AddTimer(fadeInTime);

    // This state makes IsCommittedToItsAttack true. The attacker faces the start of the sweep, and
    // its own position as destination with a speed of 0 holds it in place.
    attacker->ReplaceAIState(AIState::ChannelingAttack);
    attacker->ReplaceRotation(laser->rotation().value);
    attacker->AddLaserAttack(laser, heading + angle / 2);
    attacker->ReplaceDestination(attacker->position().value);
    attacker->ReplaceSpeed(0);
}

GameEntity* LaserWeapon::CreateProjectile(Contexts& contexts, const GameEntity* attacker, Team* team,
                                          const GameEntity* weapon, Vector3 spawnPosition) const {
    // The beam itself does not travel, so it gets no direction and a speed of 0. For a laser
    // projectileSpeed is a turning rate and must not be passed on as a speed of flight.
    return Launch(contexts, attacker, team, weapon, spawnPosition, {}, 0);
}

float LaserWeapon::GetRayLength(Vector3 startPosition, float angle, float maxDistance) const {
    // Angle 0 points along +x here, whereas Attack measures its heading from Axis::forward, so the
    // one cannot be passed for the other.
    const Vector3 direction = Yaw(-angle) * Axis::right;
    const std::optional<RayHit> hit =
        Physics::CastRay(startPosition, direction, maxDistance, LayerMask::Of({"Obstacles"}));
    return hit ? hit->distance : maxDistance;
}

}  // namespace Corvane
