/*
 * Derives speeds, velocities and the aim angle from other components of the same entity.
 * WalkingSpeedOf supplies the value for MaxSpeed, while the measured velocity comes from snapshots
 * and so reflects real displacement, not the intended direction and speed.
 */
#include "game_core/movement/speed_systems.h"

#include "game_core/state/game_state.h"

namespace Corvane {

float WalkingSpeedOf(const GameEntity& entity) {
    // Slow is a percentage: 30 turns a base speed of 5 into 3.5, and anything from 100 up gives 0
    // instead of walking backwards.
    const float share = entity.hasSlow() ? std::max(1 - entity.slow().value * 0.01f, 0.0f) : 1;
    return entity.baseSpeed().value * share;
}

void UpdateMovedVelocitySystem::Execute() {
    const float seconds = deltaTime();
    for (GameEntity* entity : _group) {
        const auto& snapshot = entity->positionSnapshot();
        const Vector3 moved = snapshot.current.position - snapshot.previous.position;
        // A tick without time yields zero velocity instead of a division by zero.
        entity->ReplaceMovedVelocity(seconds > 0 ? moved / seconds : Vector3());
    }
}

void DampenSpeedSystem::Execute() {
    for (GameEntity* entity : _group) {
        // The loss is linear: speed 5 with a damping of 2 falls to 4 after half a second.
        entity->ReplaceSpeed(std::max(entity->speed().value - deltaTime() * entity->dampenSpeed().value, 0.0f));
    }
}

void UpdateVelocitySystem::Execute() {
    // Outside gameplay the last velocity is left in place, not cleared.
    if (!IsInGameplay(_contexts.game)) return;
    for (GameEntity* entity : _group)
        entity->ReplaceVelocity(entity->movementDirection().value * entity->speed().value);
}

void UpdateMaxSpeedSystem::Execute(std::span<GameEntity* const> entities) {
    for (GameEntity* entity : entities) {
        const float maxSpeed = WalkingSpeedOf(*entity);
        // An unchanged value is not written again; an entity without MaxSpeed gets its first one
        // here.
        if (!entity->hasMaxSpeed() || entity->maxSpeed().value != maxSpeed) entity->ReplaceMaxSpeed(maxSpeed);
    }
}

void SetAimToDirectionRotationSystem::Execute() {
    for (GameEntity* entity : _group) {
        const Vector3 toAim =
            entity->hasAimTargetPosition() ? entity->aimTargetPosition().value - entity->position().value : Vector3();
        entity->ReplaceAimToDirectionRotation(SignedAngle(entity->movementDirection().value, toAim));
    }
}

}  // namespace Corvane
