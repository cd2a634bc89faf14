/*
 * Turns the perk totals on a robot into effects. Two systems recompute full health and base speed
 * when the matching sources change, hit systems heal the attacker or add slow and burn to the
 * target, and group systems regenerate health and wear slow and burn down. The hit side and the
 * wearing-down side share only the components on the target.
 */
#include "gameplay/perks/perk_effect_systems.h"

#include "engine/core/time.h"
#include "game_core/movement/speed_systems.h"
#include "gameplay/equipment/armor_health.h"
#include "gameplay/items/armor.h"

namespace Corvane {
namespace {

/// A robot that has run out of health stays there for the kill rule to find.
void Heal(GameEntity& robot, float amount) {
    if (robot.isKilled() || robot.health().value <= 0) return;
    // std::clamp needs an upper bound that is not below the lower one, so full health must not be
    // negative.
    robot.ReplaceHealth(std::clamp(robot.health().value + amount, 0.0f, robot.maxHealth().value));
}

}  // namespace

void UpdateHealthPerkSystem::Execute(std::span<GameEntity* const> owners) {
    for (GameEntity* owner : owners) ChangeMaxHealth(*owner, MaxHealthWithPerks(*owner), 0);
}

void UpdateMovementSpeedPerkSystem::Execute(std::span<GameEntity* const> owners) {
    for (GameEntity* owner : owners) {
        const int armorSpeed = owner->equippedArmor().value->armor().value->movementSpeed;
        const float bonus =
            owner->hasMovementSpeedModifierSources() ? owner->movementSpeedModifierSources().totalValue() : 0;
        // The bonus is in per cent: armour speed 5 with a bonus of 20 gives (0.2 + 1) * 5 = 6.
        owner->ReplaceBaseSpeed((bonus * 0.01f + 1) * static_cast<float>(armorSpeed));
    }
}

void ApplyHealthRegenSystem::Execute() {
    for (GameEntity* robot : _group) {
        Heal(*robot, deltaTime() * 0.01f * robot->healthRegenModifierSources().totalValue() * robot->maxHealth().value);
    }
}

// The target goes unused, so a hit that destroyed it still heals. 50 damage at 10 per cent gives
// back 5.
void ApplyLifeStealPerkSystem::Apply(GameEntity& attacker, GameEntity* /*target*/, float damage) const {
    if (!attacker.hasHealth() || !attacker.hasLifeStealModifierSources()) return;
    Heal(attacker, damage * attacker.lifeStealModifierSources().totalValue() * 0.01f);
}

// Every armed robot has a list of sources, mostly an empty one, and neither a slow nor a burn is ever removed.
void ApplySlowingBulletsPerkSystem::Apply(GameEntity& attacker, GameEntity* target, float /*damage*/) const {
    if (!target || !attacker.hasSlowingBulletsModifierSources()) return;
    const float slow = attacker.slowingBulletsModifierSources().totalValue();
    // Slows stack on what is left of earlier ones. A zero total is skipped, or the target would
    // join the slow group for nothing.
    if (slow != 0) target->ReplaceSlow((target->hasSlow() ? target->slow().value : 0) + slow);
}

void ApplyBurningBulletsPerkSystem::Apply(GameEntity& attacker, GameEntity* target, float /*damage*/) const {
    if (!target || !attacker.hasBurningBulletsModifierSources()) return;
    const float burn = attacker.burningBulletsModifierSources().totalValue();
    if (burn != 0)
        target->ReplaceBurningDamage((target->hasBurningDamage() ? target->burningDamage().value : 0) + burn);
}

void UpdateSlowEffectSystem::Execute() {
    for (GameEntity* robot : _group) {
        // Takes a share of what is left, so the slow fades ever more gently: 40 becomes 36 after a
        // step of 0.1 seconds.
        robot->ReplaceSlow(robot->slow().value * (1 - Time::deltaTime()));
        if (robot->hasBaseSpeed()) robot->ReplaceMaxSpeed(WalkingSpeedOf(*robot));
    }
}

void UpdateBurningBulletsPerkSystem::Execute() {
    constexpr float interval = 0.25f;
    _accumulator += deltaTime();
    if (_accumulator < interval) return;
    // Keeps the excess instead of starting from zero, so that ticks do not drift. One call burns
    // at most once, and a long frame is caught up in later calls.
    _accumulator -= interval;
    for (GameEntity* robot : _group) Burn(*robot);
}

void UpdateBurningBulletsPerkSystem::Burn(GameEntity& robot) {
    constexpr float share = 0.25f;
    // A burn of 8 deals 2 and leaves 6, and the next tick deals 1.5.
    const float damage = robot.burningDamage().value * share;
    robot.ReplaceBurningDamage(robot.burningDamage().value - damage);
    robot.ReplaceHealth(std::clamp(robot.health().value - damage, 0.0f, robot.maxHealth().value));
    // Smaller portions still cost health but create no damage entity, so one appears only while
    // the burn before the tick was above 4.
    if (damage <= 1) return;

    GameEntity* shown = _contexts.game.CreateEntity();
    shown->setDamageDealt(true);
    shown->AddDamage(damage);
    shown->AddTargetDefenderEntityId(robot.id().value);
    shown->setBurning(true);
}

}  // namespace Corvane
