/*
 * Changes positions and directions in several independent ways: steps along a direction, timed
 * flight to a target, falling, fading knockback and steering towards a defender. Movement and
 * knockback go through EntityMover, so obstacles stop them, while flight and falling write the
 * position directly. The forced-move flag keeps MoveSystem from adding a step to a teleport until
 * the last system here clears it.
 */
#include "game_core/movement/move_systems.h"

#include "common/behaviours/component_cache.h"
#include "engine/core/time.h"
#include "game_core/movement/entity_mover.h"
#include "game_core/movement/movement_math.h"
#include "game_core/state/game_state.h"

namespace Corvane {

void MoveSystem::Inject(Container& container) { container.Fill(_componentCache); }

void MoveSystem::Execute() {
    if (!IsStageGoingOn(_contexts.game)) return;
    for (GameEntity* entity : _group) {
        if (entity->isWasForceMoved() || entity->isMoveBlocked() || entity->isKilled() || entity->isIsUsingNavmesh()) {
            continue;
        }
        const Vector3 direction = entity->movementDirection().value;
        const Vector3 moveDelta = direction * deltaTime() * entity->speed().value;
        // Leaves the position untouched when the step has no length, which would give the ray no
        // direction.
        if (glm::length(direction) < 0.01 || SquaredLength(moveDelta) == 0) continue;
        EntityMover::MoveEntity(entity, moveDelta, *_componentCache, _contexts);
    }
}

void MoveToTargetEntitySystem::Execute() {
    for (GameEntity* entity : _group) {
        const auto& move = entity->moveToTargetEntityInTime();
        const GameEntity* target = GetEntityWithId(_contexts.game, move.targetEntityId);
        // A duration of zero finishes at once and avoids the division.
        const float share = move.duration > 0 ? Clamp01((Time::time() - move.startTime) / move.duration) : 1;
        // If the target is gone the entity stays where it is; when the time is up it lands exactly
        // on the target.
        if (!target || share == 1) {
            if (target) entity->ReplacePosition(target->position().value);
            entity->RemoveMoveToTargetEntityInTime();
            continue;
        }
        const Vector3 position = entity->position().value;
        const Vector3 toTarget = target->position().value - position;
        const float travelled = glm::distance(move.startEntityPosition, position);
        // The path is taken as the distance covered plus the distance left, which allows for a
        // moving target. With 2 covered, 6 left and a share of 0.5, the step is 0.5 * 8 - 2 = 2.
        entity->ReplacePosition(position +
                                Normalized(toTarget) * (share * (glm::length(toTarget) + travelled) - travelled));
    }
}

void FallSystem::Execute() {
    constexpr float fallSpeed = 10;
    if (!IsStageGoingOn(_contexts.game) || deltaTime() == 0) return;
    for (GameEntity* entity : _group) {
        entity->ReplacePosition(entity->position().value - Axis::up * (deltaTime() * fallSpeed));
    }
}

void UpdateKnockbackSystem::Inject(Container& container) { container.Fill(_componentCache); }

void UpdateKnockbackSystem::Execute() {
    constexpr float decayRate = 10;
    for (GameEntity* entity : _group) {
        // With a delta time of 0.02 a fifth is used up: a knockback of 5 moves by 1 and leaves 4.
        // The steps add up towards the initial vector, so its length is the whole push.
        const Vector3 step = entity->knockback().value * decayRate * deltaTime();
        if (SquaredLength(step) == 0) continue;
        entity->ReplaceKnockback(entity->knockback().value - step);
        if (!entity->isNonKnockbackable()) EntityMover::MoveEntity(entity, step, *_componentCache, _contexts);
    }
}

void SetMovementDirectionOnDefenderSystem::Execute() {
    for (GameEntity* enemy : _group) {
        const GameEntity* defender = GetEntityWithId(_contexts.game, enemy->targetDefenderEntityId().value);
        if (!defender || !defender->hasPosition()) continue;

        Vector3 aimPoint = defender->position().value;
        if (enemy->isAimAhead()) {
            const Vector3 velocity = defender->hasMovedVelocity() ? defender->movedVelocity().value : Vector3();
            aimPoint = ToGameVector3(
                MovementMath::CalculatePositionAhead2D(ToVector2XZ(aimPoint), ToVector2XZ(velocity),
                                                       ToVector2XZ(enemy->position().value), enemy->speed().value));
        }

        const Vector3 direction = enemy->movementDirection().value;
        float turn = SignedAngle(Flattened(direction), Flattened(Normalized(aimPoint - enemy->position().value)));
        const auto limitTo = [&turn](float limit) { turn = std::copysign(std::min(std::abs(turn), limit), turn); };
        if (enemy->hasMaxRotationSpeed()) limitTo(enemy->maxRotationSpeed().value * deltaTime());
        if (enemy->hasRotationForceAngles()) {
            // This angle is a budget that turning uses up: 90 less a turn of 3 leaves 87, and at 0
            // the direction stays fixed.
            limitTo(enemy->rotationForceAngles().value);
            enemy->ReplaceRotationForceAngles(enemy->rotationForceAngles().value - std::abs(turn));
        }
        enemy->ReplaceMovementDirection(Vector3Extensions::Rotate(direction, turn));
    }
}

// MoveSystem and UpdatePositionSnapshotSystem read the flag, so clearing it before they have run
// would let a teleport be stepped on and blended.
void UnsetWasForceMovedSystem::Execute(std::span<GameEntity* const> entities) {
    for (GameEntity* entity : entities) entity->setWasForceMoved(false);
}

}  // namespace Corvane
