/*
 * Tracks how far entities have come and where they last stood on the navigation mesh. The progress
 * written by the first system is what the last one reads to mark entities for destruction.
 */
#include "game_core/movement/progress_systems.h"

#include "engine/navigation/navigation.h"

namespace Corvane {

void UpdateTargetPositionProgressSystem::Execute() {
    constexpr float pastTheTarget = 2;
    for (GameEntity* entity : _group) {
        const Vector3 start = entity->startPosition().value;
        const float length = glm::distance(start, entity->targetPosition().value);
        // Halfway along a path of 10 gives 0.5. When start and target coincide, 2 stands in for
        // the division by zero and counts as passed.
        entity->ReplaceTargetPositionProgress(length > 0 ? glm::distance(start, entity->position().value) / length
                                                         : pastTheTarget);
    }
}

void UpdateLastSafePositionSystem::Execute() {
    constexpr float safeDistance = 0.5f;
    for (GameEntity* entity : _group) {
        if (entity->isFallingInPit()) continue;
        const Vector3 position = entity->position().value;
        const std::optional<Vector3> nearest = Navigation::NearestPoint(position, safeDistance);
        // The entity's own position is stored, not the mesh point; off the mesh, the earlier value
        // stays.
        if (nearest && glm::distance(*nearest, position) < safeDistance) entity->ReplaceLastSafePosition(position);
    }
}

void DestroyOnTargetPositionReachedSystem::Execute(std::span<GameEntity* const> entities) {
    for (GameEntity* entity : entities) {
        // Exactly 1 does not count as passed. The negated test also catches NaN, which would fail
        // a plain "> 1".
        if (!(entity->targetPositionProgress().value <= 1)) entity->setDestroy(true);
    }
}

}  // namespace Corvane
