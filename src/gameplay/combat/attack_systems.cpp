/*
 * Drives an attack through one component, CurrentAimingTime. StartAimingSystem adds it once the
 * cooldown is over, UpdateAimingSystem counts it down and EndAimingSystem removes it at zero. The
 * removal is the signal to fire: AttackSystem reacts to it, spends ammo and stamps LastAttackTime.
 * From that stamp SetWeaponCooldownLeftSystem derives the next cooldown, and
 * ChangeEnemyWeaponSystem tells that a shot was made. The systems share no other state than these
 * components, so the order in which they run within a tick matters.
 */
#include "gameplay/combat/attack_systems.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "gameplay/ai/ai_service.h"
#include "gameplay/player/player_config.h"
#include "gameplay/weapons/attacker.h"
#include "gameplay/weapons/weapon_systems.h"

namespace Corvane {
namespace {

// Two waits count: the weapon's own cooldown and a delay after spawning. An attacker created at 10
// with a delay of 2 is held until the time reaches 12, even if its weapon is ready.
bool IsCoolingDown(const GameEntity& attacker) {
    if (attacker.hasWeaponCooldownLeft() && attacker.weaponCooldownLeft().value > 0) return true;
    return attacker.hasAttackCooldownTimeAfterSpawn() &&
           Time::time() < attacker.creationTime().value + attacker.attackCooldownTimeAfterSpawn().value;
}

// An attacker that shoots forward keeps the distance to its aim but not the direction. An aim 5
// units off to the side becomes a point 5 units straight ahead, at the attacker's own height.
Vector3 AttackPointOf(const GameEntity& attacker) {
    const Vector3 aim = attacker.aimTargetPosition().value;
    if (!attacker.isShootForward()) return aim;
    const Vector3 position = attacker.position().value;
    return position + Yaw(attacker.rotation().value) * Axis::forward * glm::distance(position, aim);
}

// The zone entity may be gone already, so it is tested first; the component is removed in either
// case.
void WithdrawZone(GameEntity& attacker) {
    if (GameEntity* zone = attacker.artilleryAttackIndicator().value.get()) zone->setDestroy(true);
    attacker.RemoveArtilleryAttackIndicator();
}

// An enemy in the middle of an aim keeps its weapon, because the attack at the end of that aim
// uses whatever is equipped then.
bool MayChangeWeapon(const GameEntity& enemy) {
    const AIState state = enemy.aIState().value;
    return !enemy.hasCurrentAimingTime() &&
           (state == AIState::Idle || state == AIState::Approaching || state == AIState::Attacking);
}

}  // namespace

void SetWeaponCooldownLeftSystem::Execute() {
    for (GameEntity* attacker : _group) {
        if (attacker->hasLastAttackTime()) {
            // Worked out afresh from the time of the attack, so a changed interval takes effect at
            // once. After an attack at 10 with an interval of 2, the time 11.5 leaves 0.5, and
            // from 12 on the result stays at 0.
            const float readyTime = attacker->lastAttackTime().value + AttackIntervalOf(*attacker);
            attacker->ReplaceWeaponCooldownLeft(std::max(readyTime - Time::time(), 0.0f));
        } else if (attacker->hasWeaponCooldownLeft() && attacker->weaponCooldownLeft().value > 0) {
            // Before the first attack there is no time to measure from, so a cooldown given in
            // advance is counted down by the tick instead.
            attacker->ReplaceWeaponCooldownLeft(std::max(attacker->weaponCooldownLeft().value - deltaTime(), 0.0f));
        }
    }
}

StartAimingSystem::StartAimingSystem(Contexts& contexts)
    : GroupSystem(contexts, GameMatcher::AllOf(GameMatcher::AttackCommand, GameMatcher::Position,
                                               GameMatcher::EquippedWeapon, GameMatcher::AimTargetPosition)
                                .NoneOf(GameMatcher::Killed)) {}

void StartAimingSystem::Inject(Container& container) { container.Fill(_aiService, _playerConfig); }

void StartAimingSystem::Execute() {
    for (GameEntity* attacker : _group) {
        // One aim runs at a time. An attacker that is still aiming must not have its aim started
        // again.
        if (IsCoolingDown(*attacker) || attacker->hasCurrentAimingTime()) continue;
        if (attacker->isPlayer() && IsHeldBack(*attacker)) continue;
        GameEntity* defender = TargetDefenderOf(_contexts.game, *attacker);
        if (attacker->isNeedsTargetDefenderInRangeToAttack() && !HasClearShot(*attacker, defender)) continue;

        // Without a target the weapon is not told of the aim, but the aim time is still added
        // below. AttackSystem then lets such an aim end without a shot.
        if (attacker->hasTargetDefenderEntityId())
            EquippedWeaponOf(*attacker).StartAiming(_contexts, attacker, defender);
        // An attacker without an aiming time gets 0, which the next systems count down and remove,
        // so it can fire in the same tick.
        attacker->AddCurrentAimingTime(attacker->hasAimingTime() ? attacker->aimingTime().value : 0);
    }
}

bool StartAimingSystem::IsHeldBack(const GameEntity& player) const {
    const bool isMoving = player.hasVelocity() && SquaredLength(player.velocity().value) > 0;
    return (_playerConfig->attackOnlyWhenNotMoving && isMoving) ||
           (_playerConfig->noShootWhileDashing && player.isIsDashing());
}

// A missing defender counts as no clear shot, so an attacker that needs a target in range waits.
// The view is tested last, for a defender already known to be in range.
bool StartAimingSystem::HasClearShot(const GameEntity& attacker, const GameEntity* defender) const {
    return defender && IsInAttackRange(attacker, *defender) &&
           !_aiService->IsViewObstructed(attacker.position().value, defender->position().value);
}

void UpdateAimingSystem::Execute() {
    // Replacing the component, rather than changing it in place, is what wakes EndAimingSystem.
    for (GameEntity* entity : _group) entity->ReplaceCurrentAimingTime(entity->currentAimingTime().value - deltaTime());
}

void EndAimingSystem::Execute(std::span<GameEntity* const> entities) {
    for (GameEntity* entity : entities) {
        if (entity->currentAimingTime().value <= 0) entity->RemoveCurrentAimingTime();
    }
}

void StopEnemyOnAttackSystem::Execute(std::span<GameEntity* const> enemies) {
    for (GameEntity* enemy : enemies) {
        enemy->ReplaceMaxSpeed(enemy->aIState().value == AIState::Approaching ? enemy->baseSpeed().value : 0);
    }
}

// Looks at the entity as it is when the system runs: if an aim was added again after the removal,
// that aim has yet to end and nothing is fired.
bool AttackSystem::Filter(GameEntity* entity) const {
    return !entity->hasCurrentAimingTime() && entity->hasEquippedWeapon();
}

void AttackSystem::Execute(std::span<GameEntity* const> attackers) {
    for (GameEntity* attacker : attackers) {
        // A robot that is killed while it aims does not fire once it is down.
        if (attacker->hasTargetDefenderEntityId() && !attacker->isKilled()) Attack(*attacker);
        // A zone that no shell has taken over would warn of a strike that never comes.
        if (attacker->hasArtilleryAttackIndicator()) WithdrawZone(*attacker);
    }
}

// A weapon without ammo fires once per aim. With a magazine of 3 the first shot leaves 2 and adds
// a new aim as long as the attack interval, the second leaves 1 and does the same, and the third
// leaves 0 and adds none. These follow-up aims do not pass through the checks of
// StartAimingSystem.
void AttackSystem::Attack(GameEntity& attacker) {
    GameEntity& weapon = *attacker.equippedWeapon().value;
    if (weapon.hasAmmo()) {
        // An empty magazine returns before LastAttackTime is set, so no cooldown starts for a shot
        // that was not made.
        if (weapon.ammo().value <= 0) return;
        weapon.ReplaceAmmo(weapon.ammo().value - 1);
        if (weapon.ammo().value > 0) attacker.AddCurrentAimingTime(AttackIntervalOf(attacker));
    }
    weapon.weapon().value->Attack(_contexts, &attacker, AttackPointOf(attacker), &weapon,
                                  TargetDefenderOf(_contexts.game, attacker));
    attacker.ReplaceLastAttackTime(Time::time());
}

void ChangeEnemyWeaponSystem::Execute(std::span<GameEntity* const> enemies) {
    // Entries of enemies that are gone are dropped before the search below reads their creation
    // index. Erasing keeps the rest in order.
    std::erase_if(_lastSeen, [](const LastSeen& seen) { return !seen.enemy; });
    for (GameEntity* enemy : enemies) {
        // NoteChange comes first because it also records. A shot from the middle of a magazine is
        // thereby noted but changes nothing, as the next aim is already running; the last shot
        // brings the change.
        if (!NoteChange(enemy) || !MayChangeWeapon(*enemy)) continue;
        // The pick may fall on the weapon that the enemy already holds.
        GameEntity& weapon = *Random::Pick(enemy->weapons().weapons);
        weapon.setEquipped(true);
        if (weapon.hasReloadTime()) FinishReload(weapon);
    }
}

// Tells whether the enemy has changed since the last look and stores what it saw. The insertion
// goes to the place that the binary search found, which keeps the list sorted. A new entry has no
// state yet, so the first look counts as a change.
bool ChangeEnemyWeaponSystem::NoteChange(GameEntity* enemy) {
    auto seen = std::ranges::lower_bound(_lastSeen, enemy->creationIndex(), {},
                                         [](const LastSeen& each) { return each.enemy.creationIndex(); });
    if (seen == _lastSeen.end() || seen->enemy != enemy) seen = _lastSeen.insert(seen, {enemy, {}, {}});

    // Both comparisons are made before the return, so a new state cannot keep a new attack from
    // being recorded. A stored attack time of 10 against 12 reports a shot once; the next look
    // finds 12 on both sides.
    const bool isInOtherState = std::exchange(seen->state, enemy->aIState().value) != enemy->aIState().value;
    const bool hasAttacked = enemy->hasLastAttackTime() && seen->attackTime != enemy->lastAttackTime().value;
    if (hasAttacked) seen->attackTime = enemy->lastAttackTime().value;
    return isInOtherState || hasAttacked;
}

}  // namespace Corvane
