/*
 * Carries a hit from an explosion to the defender's health by way of a separate request entity.
 * The critical systems mark the request and raise its damage, then DealDamageSystem applies it,
 * destroys it and creates an event for those who show the hit. KillSystem reacts to the changed
 * health and marks the dead. Attackers and defenders are looked up by id at each step, since
 * either may be gone by then.
 */
#include "gameplay/combat/damage_systems.h"

#include "engine/core/random.h"
#include "gameplay/combat/combat_config.h"
#include "gameplay/weapons/attacker.h"

namespace Corvane {
namespace {

// Pushes add up, so two explosions in one tick move a defender by the sum of both.
void Push(GameEntity& defender, const Vector3& knockback) {
    defender.ReplaceKnockback(defender.hasKnockback() ? defender.knockback().value + knockback : knockback);
}

GameEntity* AttackerOf(const GameContext& game, const GameEntity& request) {
    return GetEntityWithId(game, request.dealDamageRequest().attackerEntityId);
}

}  // namespace

// The group does not leave out the killed. Hit still pushes them, while DealDamageSystem passes
// over their damage.
DealExplosionDamageSystem::DealExplosionDamageSystem(Contexts& contexts)
    : GameReactiveSystem(contexts, GameMatcher::Range),
      _defenders(contexts.game.GetGroup(GameMatcher::AllOf(GameMatcher::Health, GameMatcher::Position))) {}

bool DealExplosionDamageSystem::Filter(GameEntity* entity) const {
    return entity->isExplosion() && entity->hasDamage() && entity->hasRange() && entity->hasOwnerEntityId();
}

void DealExplosionDamageSystem::Execute(std::span<GameEntity* const> explosions) {
    for (GameEntity* explosion : explosions) {
        const Vector3 centre = explosion->position().value;
        const float range = explosion->range().value;
        for (GameEntity* defender : _defenders) {
            // A defender exactly at the edge of the range is hit.
            if (glm::distance(centre, defender->position().value) > range) continue;
            // A defender without a team is hit by any explosion; one on the explosion's own team
            // is spared.
            if (!defender->hasTeam() || defender->team().value != explosion->team().value) Hit(*explosion, *defender);
        }
        explosion->setDestroy(true);
    }
}

void DealExplosionDamageSystem::Hit(const GameEntity& explosion, GameEntity& defender) {
    GameEntity* request = _contexts.game.CreateEntity();
    request->AddDealDamageRequest(explosion.ownerEntityId().value, defender.id().value);
    request->AddDamage(explosion.damage().value);
    request->setExplosionDamage(true);
    if (explosion.hasWeapon()) request->AddWeapon(explosion.weapon().value);

    // Shots explode above the ground, and a robot that is pushed into the floor never comes up again.
    const Vector3 away = Flattened(Normalized(defender.position().value - explosion.position().value));
    // The direction is flattened after it is normalized, so a difference in height weakens the
    // push: an offset of (3, -4, 0) gives (0.6, 0, 0), or 0.6 of the power. This push acts at
    // once, whatever becomes of the damage.
    Push(defender, away * explosion.knockbackPower().value);
    const GameEntity* owner = AttackerOf(_contexts.game, *request);
    if (owner && owner->hasKnockbackModifierSources()) {
        // The owner's extra push travels with the request instead, and is lost if the defender
        // takes no damage.
        request->AddKnockback(away * owner->knockbackModifierSources().totalValue());
    }
}

void CheckIfDamageIsCriticalSystem::Execute(std::span<GameEntity* const> requests) {
    for (GameEntity* request : requests) {
        if (IsCritical(AttackerOf(_contexts.game, *request))) request->setCritical(true);
    }
}

// The modifiers are in percent and the weapon's chance is a fraction: a total of 20 and a weapon
// chance of 0.1 give 0.3. Without the modifier component the answer is no, even if the weapon has
// a chance of its own.
bool CheckIfDamageIsCriticalSystem::IsCritical(const GameEntity* characterEntity) {
    if (!characterEntity || !characterEntity->hasCriticalChanceModifierSources()) return false;
    float chance = characterEntity->criticalChanceModifierSources().totalValue() * 0.01f;
    if (characterEntity->hasEquippedWeapon()) chance += EquippedWeaponOf(*characterEntity).criticalHitChance;
    return Random::Value() <= chance;
}

void ApplyCriticalDamageSystem::Inject(Container& container) { container.Fill(_weaponsConfig); }

// The attacker's bonus is added to the common factor, not multiplied with it. A factor of 2 and a
// bonus of 50 percent give 2.5, so 10 damage becomes 25. If the attacker is gone, the common
// factor stands alone.
void ApplyCriticalDamageSystem::Execute(std::span<GameEntity* const> requests) {
    for (GameEntity* request : requests) {
        float factor = _weaponsConfig->criticalDmgMultiplier;
        const GameEntity* attacker = AttackerOf(_contexts.game, *request);
        if (attacker && attacker->hasCriticalDamageModifierSources()) {
            factor += attacker->criticalDamageModifierSources().totalValue() * 0.01f;
        }
        request->ReplaceDamage(request->damage().value * factor);
    }
}

void DealDamageSystem::Execute(std::span<GameEntity* const> requests) {
    for (GameEntity* request : requests) {
        // Ends the request before the checks, so one that hits nobody does not linger.
        request->setDestroy(true);
        GameEntity* defender = GetEntityWithId(_contexts.game, request->dealDamageRequest().defenderEntityId);
        if (!defender || defender->isKilled() || !defender->hasHealth() || defender->isIgnoreDamage()) continue;

        const float damage = request->damage().value;
        // Health may fall below zero here. Kills are marked afterwards, so two hits of 8 in one
        // tick both count against a health of 10 and leave -6.
        defender->ReplaceHealth(defender->health().value - damage);
        // Set with each hit, so it tells whether the latest one was an explosion.
        defender->setExplosionDamage(request->isExplosionDamage());
        if (request->hasKnockback()) Push(*defender, request->knockback().value);

        GameEntity* event = _contexts.game.CreateEntity();
        event->setDamageDealt(true);
        event->AddDamage(damage);
        event->setCritical(request->isCritical());
        event->AddTargetDefenderEntityId(defender->id().value);
        // Holds null when the attacker is gone.
        event->AddAttacker(AttackerOf(_contexts.game, *request));
    }
}

void KillSystem::Execute(std::span<GameEntity* const> entities) {
    for (GameEntity* entity : entities) {
        if (entity->health().value <= 0) entity->setKilled(true);
    }
}

// The loss is a share of full health, not of what is left, so it is even: 100 health over 20
// seconds loses 0.5 in a tick of 0.1. It stops at 0, which KillSystem takes as dead when it next
// runs.
void DepleteHealthOverDurationSystem::Execute() {
    for (GameEntity* entity : _group) {
        const float loss = deltaTime() * entity->maxHealth().value / entity->depleteHealthDuration().value;
        entity->ReplaceHealth(std::max(0.0f, entity->health().value - loss));
    }
}

}  // namespace Corvane
