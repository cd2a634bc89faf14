/*
 * Smooths motion between ticks. The two update systems store the latest and the previous value
 * with their times, and the two interpolating systems blend them at a time one step behind the
 * clock, so that both ends of the blend are already known.
 */
#include "game_core/movement/interpolation_systems.h"

#include "engine/core/time.h"

namespace Corvane {
namespace {

// The frames before the first tick have no step yet, and no snapshots either.
float RenderTime(const GameContext& game) {
    // With a step of 0.02, a frame at 1.03 shows the time 1.01, halfway between snapshots of 1.00
    // and 1.02.
    return Time::time() - (game.hasFixedDeltaTime() ? game.fixedDeltaTime().value : 0);
}

}  // namespace

void UpdatePositionSnapshotSystem::Execute() {
    const float now = Time::time();
    // Resting entities get a snapshot too, so both ends come to hold the same position.
    for (GameEntity* entity : _group) {
        const PositionSnapshot current{entity->position().value, now};
        // After a forced move both snapshots hold the new position, so nothing in between is
        // shown.
        const bool continues = entity->hasPositionSnapshot() && !entity->isWasForceMoved();
        entity->ReplacePositionSnapshot(current, continues ? entity->positionSnapshot().current : current);
    }
}

void UpdateRotationSnapshotSystem::Execute(std::span<GameEntity* const> entities) {
    for (GameEntity* entity : entities) {
        const RotationSnapshot current{entity->rotation().value, Time::time()};
        RotationSnapshot previous = entity->hasRotationSnapshot() ? entity->rotationSnapshot().current : current;
        const float turn = current.rotation - previous.rotation;
        // From 350 to 10 the turn is -340, so the previous angle becomes -10 and the blend passes
        // through 0 the short way.
        if (std::abs(turn) > 180) previous.rotation += std::copysign(360.0f, turn);
        entity->ReplaceRotationSnapshot(current, previous);
    }
}

void InterpolatePositionSystem::Execute() {
    const float renderTime = RenderTime(_contexts.game);
    for (GameEntity* entity : _group) {
        const PositionSnapshot& current = entity->positionSnapshot().current;
        const PositionSnapshot& previous = entity->positionSnapshot().previous;
        const Vector3 shown =
            Lerp(previous.position, current.position, InverseLerp(previous.time, current.time, renderTime));
        // Avoids replacing the component when the entity has not visibly moved.
        if (entity->hasInterpolatedPosition() && NearlyEqual(shown, entity->interpolatedPosition().value)) continue;
        entity->ReplaceInterpolatedPosition(shown);
    }
}

void InterpolateRotationSystem::Execute() {
    const float renderTime = RenderTime(_contexts.game);
    for (GameEntity* entity : _group) {
        const RotationSnapshot& current = entity->rotationSnapshot().current;
        const RotationSnapshot& previous = entity->rotationSnapshot().previous;
        // Unlike a position, a rotation that rests gets no new snapshot: two of one frame would hold the older for
        // good.
        const float share = renderTime >= current.time ? 1 : InverseLerp(previous.time, current.time, renderTime);
        const float shown = Lerp(previous.rotation, current.rotation, share);
        if (entity->hasInterpolatedRotation() && std::abs(shown - entity->interpolatedRotation().value) < 0.001)
            continue;
        entity->ReplaceInterpolatedRotation(shown);
    }
}

}  // namespace Corvane
