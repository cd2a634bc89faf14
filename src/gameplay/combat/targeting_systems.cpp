/*
 * Chooses whom to attack, where to aim and which way to face. The chosen target is kept as an
 * entity id, from which the aim position is worked out, and the rotation then follows the aim or,
 * with no target in range, the movement. The aim in turn falls back on the rotation when there is
 * no target to use, so the two depend on each other from tick to tick.
 */
#include "gameplay/combat/targeting_systems.h"

#include "game_core/movement/movement_math.h"
#include "gameplay/ai/ai_service.h"
#include "gameplay/player/player_config.h"
#include "gameplay/weapons/attacker.h"

namespace Corvane {
namespace {

Matcher<GameEntity> Living(ComponentMatcher<GameEntity> side) {
    return GameMatcher::AllOf(GameMatcher::Health, GameMatcher::Position, side).NoneOf(GameMatcher::Killed);
}

// Aims at where the defender will be if the attacker aims ahead, otherwise at where it is. The
// lead is worked out in the horizontal plane from the muzzle and the weapon's reach speed.
Vector3 PointToHit(const GameEntity& attacker, const GameEntity& defender) {
    if (!attacker.isAimAhead() || !defender.hasVelocity()) return defender.position().value;
    // Uses the velocity with which the defender really moved. One that has a velocity but no moved
    // velocity is treated as standing still.
    const Vector3 velocity = defender.hasMovedVelocity() ? defender.movedVelocity().value : Vector3();
    return ToGameVector3(MovementMath::CalculatePositionAhead2D(
        ToVector2XZ(defender.position().value), ToVector2XZ(velocity), ToVector2XZ(MuzzlePositionOf(attacker)),
        EquippedWeaponOf(attacker).GetTargetReachSpeed()));
}

}  // namespace

KeepLookingForClosestsTargetDefenderSystem::KeepLookingForClosestsTargetDefenderSystem(Contexts& contexts)
    : GroupSystem(contexts, GameMatcher::AllOf(GameMatcher::KeepLookingForTargetDefender, GameMatcher::Position,
                                               GameMatcher::AggroDistance)),
      _enemies(contexts.game.GetGroup(Living(GameMatcher::Enemy))),
      _playerTeam(contexts.game.GetGroup(Living(GameMatcher::PlayerTeam))) {}

void KeepLookingForClosestsTargetDefenderSystem::Inject(Container& container) { container.Fill(_aiService); }

void KeepLookingForClosestsTargetDefenderSystem::Execute() {
    for (GameEntity* seeker : _group) {
        const GameEntity* closest = FindClosest(*seeker);
        const bool hadTarget = seeker->hasTargetDefenderEntityId();
        if (!closest) {
            // The component is touched only when the target differs, so systems that react to it
            // are not woken in every tick.
            if (hadTarget) seeker->RemoveTargetDefenderEntityId();
        } else if (!hadTarget || seeker->targetDefenderEntityId().value != closest->id().value) {
            seeker->ReplaceTargetDefenderEntityId(closest->id().value);
        }
    }
}

// The limit starts at the aggro distance and shrinks to the best candidate so far. With a distance
// of 10, a candidate at exactly 10 is accepted and one at 7 replaces it, but a second one at 7
// does not: on a tie the first found stays.
const GameEntity* KeepLookingForClosestsTargetDefenderSystem::FindClosest(const GameEntity& seeker) const {
    const Vector3 position = seeker.position().value;
    const GameEntity* closest = nullptr;
    float limit = seeker.aggroDistance().value;
    for (const GameEntity* candidate : seeker.isPlayerTeam() ? _enemies : _playerTeam) {
        const float distance = glm::distance(position, candidate->position().value);
        const bool isCloser = closest ? distance < limit : distance <= limit;
        // The view is tested only for a candidate that is closer. One behind an obstacle leaves
        // the limit as it was, so a farther one in plain view can still be chosen.
        if (!isCloser || _aiService->IsViewObstructed(position, candidate->position().value)) continue;
        closest = candidate;
        limit = distance;
    }
    return closest;
}

void SetAimTargetPositionSystem::Inject(Container& container) { container.Fill(_playerConfig); }

void SetAimTargetPositionSystem::Execute() {
    for (GameEntity* attacker : _group) {
        // The aim position from before the dash is kept.
        if (attacker->isPlayer() && attacker->isIsDashing() && _playerConfig->noShootWhileDashing) continue;
        const GameEntity* defender = TargetDefenderOf(_contexts.game, *attacker);
        // An attacker committed to its attack no longer follows the defender. Its aim goes to the
        // point straight ahead at weapon range, so it does not turn after a target that steps
        // aside.
        if (defender && !defender->isKilled() && !IsCommittedToItsAttack(*attacker)) {
            // One unit up, so that the aim is at the body and not at the ground.
            attacker->ReplaceAimTargetPosition(PointToHit(*attacker, *defender) + Axis::up);
        } else if (attacker->hasRotation()) {
            const Vector3 ahead = Yaw(attacker->rotation().value) * Axis::forward * EquippedWeaponOf(*attacker).range;
            attacker->ReplaceAimTargetPosition(attacker->position().value + ahead + Axis::up);
        }
    }
}

// Turns by the difference between the wanted angle and the present one. From 170 to -170 degrees
// that is -340, so with a top speed of 90 degrees a second and a tick of 0.1 the entity turns by
// -9, to 161. Without a top speed it faces the direction at once.
void RotateSystem::Execute() {
    constexpr float leastTurn = 0.01f;
    for (GameEntity* entity : _group) {
        const std::optional<Vector3> direction = DirectionToFace(*entity);
        if (!direction) continue;
        // Not reduced to half a circle: a turn across the back runs through the front.
        float turn = SignedAngle(Axis::forward, *direction) - entity->rotation().value;
        // A tiny difference is ignored, so an entity that already faces its way does not have its
        // rotation replaced in every tick.
        if (std::abs(turn) < leastTurn) continue;
        if (entity->hasMaxRotationSpeed()) turn = MoveTowards(0, turn, entity->maxRotationSpeed().value * deltaTime());
        entity->ReplaceRotation(entity->rotation().value + turn);
    }
}

// A target in range comes before the movement, so an entity can walk one way and face another.
// With neither, there is no direction and the rotation stays as it is.
std::optional<Vector3> RotateSystem::DirectionToFace(const GameEntity& entity) const {
    if (entity.hasEquippedWeapon() && entity.hasAimTargetPosition()) {
        const GameEntity* defender = TargetDefenderOf(_contexts.game, entity);
        if (defender && IsInAttackRange(entity, *defender)) {
            return Flattened(entity.aimTargetPosition().value - entity.position().value);
        }
    }
    if (entity.hasSpeed() && entity.speed().value > 0 && entity.hasMovementDirection()) {
        return entity.movementDirection().value;
    }
    return std::nullopt;
}

}  // namespace Corvane
