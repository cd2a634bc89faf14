/*
 * Runs a laser attack from fade-in to end. The attacker's LaserAttack component holds the beam and
 * the target angle, and the beam's timer separates the phases: while it exists the beam brightens
 * and holds its heading, afterwards it sweeps to the target. Finishing the sweep, losing the beam
 * or the attacker's death ends the attack.
 */
#include "gameplay/lasers/laser_systems.h"

#include "common/behaviours/component_cache.h"
#include "common/logging/cvn_logger.h"
#include "engine/core/time.h"
#include "gameplay/lasers/laser_projectile_view.h"
#include "gameplay/projectiles/projectile.h"
#include "gameplay/weapons/attacker.h"
#include "gameplay/weapons/ranged_weapons.h"

namespace Corvane {
namespace {

const LaserWeapon* LaserWeaponOf(const GameEntity& beam) {
    return beam.hasWeapon() ? dynamic_cast<const LaserWeapon*>(beam.weapon().value) : nullptr;
}

// The beam is marked first, since removing the component gives up the reference to it. A beam that
// is already gone is skipped.
void EndLaserAttack(GameEntity& attacker) {
    if (GameEntity* beam = attacker.laserAttack().laser.get()) beam->setDestroy(true);
    attacker.RemoveLaserAttack();
}

/// Turns the beam and its attacker the shorter way toward the end heading. False when they were there already.
bool Sweep(GameEntity& beam, GameEntity& attacker) {
    constexpr float closeEnough = 0.1f;
    // The remainder lies between -180 and 180: from heading 10 to target 350 the difference of 340
    // becomes -20.
    const float left = std::remainder(attacker.laserAttack().targetAngle - beam.rotation().value, 360.0f);
    if (std::abs(left) < closeEnough) return false;

    // The step is capped by what is left, so the sweep can't overshoot. The modulo then keeps the
    // heading from 0 up to 360: 2 with a turn of -3 gives 359.
    const float turn = MoveTowards(0, left, LaserWeaponOf(beam)->projectileSpeed * Time::deltaTime());
    const float heading = glm::mod(beam.rotation().value + turn, 360.0f);
    beam.ReplaceRotation(heading);
    attacker.ReplaceRotation(heading);
    return true;
}

}  // namespace

void FadeInLaserSystem::Inject(Container& container) { container.Fill(_componentCache); }

bool FadeInLaserSystem::Filter(GameEntity* entity) const {
    // Execute uses the weapon without a null check and relies on this test.
    return entity->hasView() && ProjectileKindOf<LaserProjectile>(*entity) && LaserWeaponOf(*entity);
}

void FadeInLaserSystem::Execute(std::span<GameEntity* const> beams) {
    for (const GameEntity* beam : beams) {
        const float left = beam->hasTimer() ? beam->timer().value : 0;
        if (auto* view = _componentCache->GetComponent<LaserProjectileView>(*beam->view().view)) {
            // The timer counts what is left: 0.5 of a fade-in time of 2 gives a fade of 0.75. No
            // timer means fully faded in.
            view->SetFadeIn(1 - InverseLerp(0, LaserWeaponOf(*beam)->fadeInTime, left));
        }
    }
}

void AimLaserAttackSystem::Inject(Container& container) { container.Fill(_componentCache); }

void AimLaserAttackSystem::Execute() {
    for (GameEntity* attacker : _group) {
        GameEntity* beam = attacker->laserAttack().laser.get();
        // A beam still waiting for its view is neither moved nor ended.
        if (beam && !beam->hasView()) continue;
        // While the timer exists, Sweep isn't called, yet the beam is still placed and so follows
        // the muzzle.
        if (beam && (beam->hasTimer() || Sweep(*beam, *attacker))) {
            Place(*beam, *attacker);
        } else {
            EndLaserAttack(*attacker);
            attacker->ReplaceAIState(AIState::Approaching);
        }
    }
}

// A failed check logs an error and leaves the beam where it was; the attack itself goes on.
void AimLaserAttackSystem::Place(const GameEntity& beam, const GameEntity& attacker) const {
    if (!beam.hasRotation()) return CvnLogger::LogError("Laser entity does not have rotation");
    if (!beam.hasWeapon()) return CvnLogger::LogError("Laser entity does not have weapon");
    if (!beam.view().view) return CvnLogger::LogError("Laser entity view go is null");
    auto* view = _componentCache->GetComponent<LaserProjectileView>(*beam.view().view);
    if (!view) return CvnLogger::LogError("LaserProjectileView is null");
    view->SetPosition(MuzzlePositionOf(attacker), beam.rotation().value, beam.weapon().value->range);
}

bool DisableLaserOnKillSystem::Filter(GameEntity* entity) const {
    // The component must still be there, because EndLaserAttack reads it. This also passes over
    // attacks that aiming has already ended.
    return entity->hasLaserAttack() && (entity->isKilled() || entity->isDestroy());
}

void DisableLaserOnKillSystem::Execute(std::span<GameEntity* const> attackers) {
    for (GameEntity* attacker : attackers) EndLaserAttack(*attacker);
}

}  // namespace Corvane
