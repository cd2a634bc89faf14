/*
 * Works out what an attacker's equipped weapon does in its hands, and turns a direct hit into a
 * request entity that carries the damage, the weapon and the push. A modifier component that is
 * absent counts as 0, so the weapon's own numbers stand. Nothing is cached: each call reads the
 * components anew, so a changed weapon or perk counts from the next call on.
 */
#include "gameplay/weapons/attacker.h"

#include "engine/scene/transform.h"

namespace Corvane {
namespace {

// The percentage is a change, not a factor: 20 turns 50 into 60, and 0 leaves it at 50.
float RaisedBy(float value, float percent) { return value * (1 + percent * 0.01f); }

}  // namespace

GameEntity* TargetDefenderOf(const GameContext& game, const GameEntity& attacker) {
    if (!attacker.hasTargetDefenderEntityId()) return nullptr;
    GameEntity* defender = GetEntityWithId(game, attacker.targetDefenderEntityId().value);
    return defender && defender->hasPosition() ? defender : nullptr;
}

float AttackDamageOf(const GameEntity& attacker) {
    // The level belongs to the weapon's item entity, not to the attacker. GetDamage rounds to a
    // whole number before the percentage is applied, so the result may still have a fraction.
    const int damage = EquippedWeaponOf(attacker).GetDamage(attacker.equippedWeapon().value->level().value);
    return RaisedBy(static_cast<float>(damage),
                    attacker.hasDamageModifierSources() ? attacker.damageModifierSources().totalValue() : 0);
}

float AttackIntervalOf(const GameEntity& attacker) {
    // The bonus raises the rate, not the interval: 2 attacks a second with 25 percent more make
    // 2.5, so 0.4 seconds instead of 0.5.
    return 1 / RaisedBy(EquippedWeaponOf(attacker).attacksPerSecond,
                        attacker.hasFireRatioModifierSources() ? attacker.fireRatioModifierSources().totalValue() : 0);
}

float AttackRangeOf(const GameEntity& attacker) {
    return RaisedBy(EquippedWeaponOf(attacker).range,
                    attacker.hasFireRangeModifier() ? attacker.fireRangeModifier().value : 0);
}

bool IsInAttackRange(const GameEntity& attacker, const GameEntity& defender) {
    return glm::distance(attacker.position().value, defender.position().value) <= AttackRangeOf(attacker);
}

bool IsCommittedToItsAttack(const GameEntity& attacker) {
    return attacker.hasAIState() &&
           (attacker.aIState().value == AIState::Charging || attacker.aIState().value == AIState::ChannelingAttack);
}

Vector3 MuzzlePositionOf(const GameEntity& attacker) {
    const Transform* muzzle =
        attacker.hasProjectileStartPoint() ? attacker.projectileStartPoint().value.get() : nullptr;
    return muzzle ? muzzle->position() : attacker.position().value;
}

void RequestBlow(GameContext& game, const GameEntity& attacker, const GameEntity& defender, const Vector3& direction) {
    Weapon& weapon = EquippedWeaponOf(attacker);
    const float bonus = attacker.hasKnockbackModifierSources() ? attacker.knockbackModifierSources().totalValue() : 0;
    GameEntity* request = game.CreateEntity();
    request->AddDealDamageRequest(attacker.id().value, defender.id().value);
    request->AddDamage(AttackDamageOf(attacker));
    request->AddWeapon(&weapon);
    // Unlike the other modifiers, this bonus is added and not a percentage: a knockback of 2 with
    // a bonus of 1 pushes by 3.
    request->AddKnockback(Flattened(direction) * (weapon.knockback + bonus));
}

}  // namespace Corvane
