/*
 * Each tick this moves enemies between idling, approaching, attacking, charging and dodging. One
 * handler per state goes through its group, skips enemies whose AIState is another one and looks
 * up the target defender. What passes between the handlers lives on the enemy itself: its state,
 * destination, speed and approachPlayerOffset. Places to fight from are asked of AIService, and
 * Approaching is the hub to which the other states return. Hits come in separately and can wake an
 * idle enemy or make one dodge.
 */
#include "gameplay/ai/ai_system.h"

#include "game_core/loop/group_system.h"
#include "gameplay/ai/ai_service.h"
#include "gameplay/combat/hit_reaction_system.h"
#include "gameplay/weapons/attacker.h"

namespace Corvane {
namespace {

// Replaces the destination as well as the speed, so that no old goal is left over when the enemy
// gets a speed again.
void Halt(GameEntity& enemy) {
    enemy.ReplaceDestination(enemy.position().value);
    enemy.ReplaceSpeed(0);
}

// Only entities that carry the component are timed. EndDodge reads the total to cut off a dodge
// that takes too long.
class UpdateAIStateDurationSystem final : public GroupSystem {
public:
    explicit UpdateAIStateDurationSystem(Contexts& contexts) : GroupSystem(contexts, GameMatcher::AIStateDuration) {}

    void Execute() override {
        for (GameEntity* entity : _group) entity->ReplaceAIStateDuration(entity->aIStateDuration().value + deltaTime());
    }
};

/// Acts on the enemies that are in one state.
class AIStateHandler : public GroupSystem {
public:
    void Inject(Container& container) override { container.Fill(_aiService); }

    // The state is read when the enemy's turn comes, so a handler that runs later in the same tick
    // already sees the state that an earlier one has set.
    void Execute() override {
        for (GameEntity* enemy : _group) {
            if (enemy->aIState().value != _state) continue;
            if (const GameEntity* defender = TargetDefenderOf(_contexts.game, *enemy)) {
                Handle(enemy, *defender);
            } else {
                HandleWithoutTarget(enemy);
            }
        }
    }

protected:
    // Killed enemies are still in this set. The constructor's default leaves them out, but the
    // charging and dodging handlers pass the set as it is, so those states are also brought to an
    // end for an enemy that died in them.
    static Matcher<GameEntity> Enemies() {
        return GameMatcher::AllOf(GameMatcher::Enemy, GameMatcher::AIState, GameMatcher::Position);
    }

    AIStateHandler(Contexts& contexts, AIState state,
                   const Matcher<GameEntity>& enemies = Enemies().NoneOf(GameMatcher::Killed))
        : GroupSystem(contexts, enemies), _state(state) {}

    virtual void Handle(GameEntity* enemy, const GameEntity& defender) = 0;
    // Unless overridden, an enemy without a target stays in its state untouched, as happens for
    // Idle and Attacking.
    virtual void HandleWithoutTarget(GameEntity* /*enemy*/) {}

    // Its shots must clear the walls, and it must see its target as an aim needs to start.
    bool CanAimAt(const GameEntity& enemy, const GameEntity& defender) const {
        return !_aiService->IsShotObstructed(enemy, defender.position().value) &&
               !_aiService->IsViewObstructed(enemy.position().value, defender.position().value);
    }

    // With no place to shoot from in reach, it closes in on the target, which it would otherwise fight from behind a
    // wall for good; nearer, it sees round the wall and looks again.
    void SeekPlaceToFightFrom(GameEntity* enemy) const {
        // With an offset of zero, WalkOn makes for the defender's own position.
        if (!_aiService->FindApproachPosition(enemy)) enemy->ReplaceApproachPlayerOffset(Vector3());
    }

    AIService* _aiService = nullptr;

private:
    AIState _state;
};

class HandleIdleAIState final : public AIStateHandler {
public:
    explicit HandleIdleAIState(Contexts& contexts) : AIStateHandler(contexts, AIState::Idle) {}

private:
    void Handle(GameEntity* enemy, const GameEntity& defender) override {
        // FindApproachPosition comes last because it is more than a question: it is run only for
        // an enemy that sees the defender and has the player within its aggro distance. If it
        // finds nothing, the enemy stays idle and tries again next tick.
        if (!_aiService->IsViewObstructed(enemy->position().value, defender.position().value) &&
            _aiService->GetDistanceToPlayer(enemy) <= enemy->aggroDistance().value &&
            _aiService->FindApproachPosition(enemy)) {
            enemy->ReplaceAIState(AIState::Approaching);
        }
    }
};

// Walks until the enemy has arrived or stands at a good distance, then attacks if it can aim. If
// it can't, one that has arrived looks for another place and one that is merely near enough walks
// on.
class HandleApproachingAIState final : public AIStateHandler {
public:
    explicit HandleApproachingAIState(Contexts& contexts) : AIStateHandler(contexts, AIState::Approaching) {}

private:
    void Handle(GameEntity* enemy, const GameEntity& defender) override {
        // An enemy that is giving way does nothing else this tick, as new orders from below would
        // overwrite its evasion.
        if (!enemy->hasMaxSpeed() || _aiService->GiveWay(enemy)) return;
        const float distance = _aiService->GetDistanceToTargetDefender(enemy);
        // Both bounds are exclusive: with a minimum of 3 and an optimum of 8, a distance of 5 is
        // good, while 3 and 8 are not.
        const bool isAtGoodDistance =
            distance > enemy->minDistanceToDefender().value && distance < enemy->optimalDistanceToDefender().value;
        const bool hasArrived = _aiService->HasReachedApproachPosition(enemy);

        if (!hasArrived && !isAtGoodDistance) {
            WalkOn(enemy, defender.position().value);
        } else if (CanAimAt(*enemy, defender)) {
            enemy->ReplaceAIState(AIState::Attacking);
            Halt(*enemy);
        } else if (hasArrived) {
            SeekPlaceToFightFrom(enemy);
        } else {
            // Near enough but with a wall in the way: standing there, it would fire at the wall for good.
            WalkOn(enemy, defender.position().value);
        }
    }

    // One that has lost sight of its target walks on all the same, and two that meet head-on would push at each other
    // for good.
    void HandleWithoutTarget(GameEntity* enemy) override { _aiService->GiveWay(enemy); }

    void WalkOn(GameEntity* enemy, const Vector3& defenderPosition) const {
        // The offset is relative to the defender, so the goal moves along with it: a defender at
        // (10, 0, 0) and an offset of (0, 0, 4) give (10, 0, 4).
        const Vector3 point = defenderPosition + enemy->approachPlayerOffset().value;
        // Its way ran out short of a point that the target has since moved away from the reach of.
        const bool isStuckShort = enemy->hasPath() && enemy->path().path.empty() && enemy->hasDestination() &&
                                  NearlyEqual(enemy->destination().value, point);
        // The view is tested from the defender to the goal, not from the enemy: a goal behind a
        // wall would be no use even once reached.
        if (isStuckShort || _aiService->IsViewObstructed(defenderPosition, point)) {
            SeekPlaceToFightFrom(enemy);
        } else {
            enemy->ReplaceDestination(point);
            enemy->ReplaceSpeed(enemy->maxSpeed().value);
        }
    }
};

class HandleAttackingAIState final : public AIStateHandler {
public:
    explicit HandleAttackingAIState(Contexts& contexts) : AIStateHandler(contexts, AIState::Attacking) {}

private:
    void Handle(GameEntity* enemy, const GameEntity& defender) override {
        // While an aim is running the state is left alone, so the enemy does not walk off in the
        // middle of it.
        if (enemy->hasCurrentAimingTime() || !enemy->hasEquippedWeapon()) return;
        const float distance = _aiService->GetDistanceToTargetDefender(enemy);
        const bool isOutOfReach = distance > AttackRangeOf(*enemy) || !CanAimAt(*enemy, defender);
        if (isOutOfReach) {
            // The state changes whether or not a place was found, since SeekPlaceToFightFrom
            // leaves a usable offset either way.
            SeekPlaceToFightFrom(enemy);
            enemy->ReplaceAIState(AIState::Approaching);
        } else if (distance < enemy->optimalDistanceToDefender().value && _aiService->FindApproachPosition(enemy)) {
            // Too near is less pressing than out of reach: without a better place the enemy stays
            // and keeps attacking.
            enemy->ReplaceAIState(AIState::Approaching);
        }
    }
};

class HandleChargingAIState final : public AIStateHandler {
public:
    explicit HandleChargingAIState(Contexts& contexts) : AIStateHandler(contexts, AIState::Charging, Enemies()) {}

private:
    void Handle(GameEntity* enemy, const GameEntity& defender) override {
        constexpr float noseLength = 0.5f;
        constexpr float hitDistance = 1.3f;

        const Vector3 position = enemy->position().value;
        const Vector3 destination = enemy->destination().value;
        // The hit is measured from a point ahead of the centre, which makes the reach longer in
        // front: a defender straight ahead is hit within 0.5 + 1.3 = 1.8, one straight behind only
        // within 1.3 - 0.5 = 0.8.
        const Vector3 nose = position + noseLength * Normalized(destination - position);
        const bool hasHit = glm::distance(nose, defender.position().value) < hitDistance;
        if (hasHit) RequestBlow(_contexts.game, *enemy, defender, Normalized(defender.position().value - position));

        // Leaving the state in the same call as the blow keeps a charge to one blow.
        if (hasHit || AIService::HasArrivedAt(enemy, destination)) return EndCharge(*enemy);
        // A path ends short of a destination that lies in a pit or too near a wall, and the robot would push on
        // against the end of it.
        if (enemy->hasPath() && enemy->path().path.empty()) BreakOffCharge(*enemy);
    }

    void HandleWithoutTarget(GameEntity* enemy) override { BreakOffCharge(*enemy); }

    // Each way out of the charge in this handler passes through here, or the enemy would stay
    // immune to knockback. Destination and speed are kept; BreakOffCharge also clears those.
    static void EndCharge(GameEntity& enemy) {
        enemy.ReplaceAIState(AIState::Approaching);
        enemy.setNonKnockbackable(false);
    }

    static void BreakOffCharge(GameEntity& enemy) {
        EndCharge(enemy);
        Halt(enemy);
    }
};

class HandleDodgingAIState final : public AIStateHandler {
public:
    explicit HandleDodgingAIState(Contexts& contexts) : AIStateHandler(contexts, AIState::Dodging, Enemies()) {}

private:
    void Handle(GameEntity* enemy, const GameEntity& /*defender*/) override { EndDodge(enemy, true); }
    // An enemy that made way for another may have no target.
    void HandleWithoutTarget(GameEntity* enemy) override { EndDodge(enemy, false); }

    void EndDodge(GameEntity* enemy, bool hasTarget) const {
        constexpr float longestDodge = 1;
        // Without a duration component a dodge has no time limit and ends only on arrival.
        const bool isOverdue = enemy->hasAIStateDuration() && enemy->aIStateDuration().value > longestDodge;
        if (!isOverdue && !AIService::HasArrivedAt(enemy, enemy->destination().value)) return;

        if (enemy->hasAIStateDuration()) enemy->RemoveAIStateDuration();
        const GameEntity* player = _contexts.game.playerEntity();
        const bool hasFound = hasTarget && _aiService->FindApproachPosition(enemy);
        // An approaching enemy without a target gets no new destination from its handler, so this
        // one keeps it walking toward the player. With no player either, the old destination
        // stays.
        if (!hasFound && player) enemy->ReplaceDestination(player->position().value);
        enemy->ReplaceAIState(AIState::Approaching);
    }
};

class HandleAttackedAI final : public HitReactionSystem {
public:
    explicit HandleAttackedAI(Contexts& contexts) : HitReactionSystem(contexts) {}

    void Inject(Container& container) override { container.Fill(_aiService); }

private:
    void OnHit(GameEntity* /*attacker*/, GameEntity* enemy, float /*damage*/) override {
        // The target is required because both reactions below are about fighting a defender.
        if (!enemy || !enemy->isEnemy() || enemy->isKilled() || !TargetDefenderOf(_contexts.game, *enemy)) return;
        // Dodging goes first, also for an idle enemy. Otherwise a hit wakes an idle one without
        // the view and distance tests that HandleIdleAIState makes.
        if (enemy->isRunningOnHit() && !IsCommittedToItsAttack(*enemy)) {
            _aiService->Dodge(enemy);
        } else if (enemy->aIState().value == AIState::Idle && _aiService->FindApproachPosition(enemy)) {
            enemy->ReplaceAIState(AIState::Approaching);
        }
    }

    AIService* _aiService = nullptr;
};

}  // namespace

AISystem::AISystem(Contexts& contexts) {
    Add<UpdateAIStateDurationSystem>(contexts);
    Add<HandleIdleAIState>(contexts);
    Add<HandleApproachingAIState>(contexts);
    Add<HandleAttackingAIState>(contexts);
    Add<HandleChargingAIState>(contexts);
    Add<HandleDodgingAIState>(contexts);
    Add<HandleAttackedAI>(contexts);
}

}  // namespace Corvane
