#include "game_core/movement/path_systems.h"

#include "engine/navigation/navigation.h"

namespace Corvane {

void ValidateIfOnNavmeshSystem::Execute(std::span<GameEntity* const> entities) {
    constexpr float searchDistance = 10;
    for (GameEntity* entity : entities) {
        if (!entity->path().path.empty()) continue;
        const std::optional<Vector3> nearest = Navigation::NearestPoint(entity->position().value, searchDistance);
        if (nearest && *nearest != entity->position().value) entity->ReplacePosition(*nearest);
    }
}

void FollowSystem::Execute() {
    for (GameEntity* follower : _group) {
        const GameEntity* target = GetEntityWithId(_contexts.game, follower->followTarget().targetEntityId);
        if (!target) return;
        const Vector3 offset = target->position().value - follower->position().value;
        const float distance = follower->followDistance().value;
        if (distance < glm::length(offset)) {
            follower->ReplaceDestination(target->position().value - Normalized(offset) * distance);
        }
    }
}

void CalculatePathSystem::Execute(std::span<GameEntity* const> entities) {
    for (GameEntity* entity : entities) {
        Navigation::FindPath(entity->position().value, entity->destination().value, _corners);
        for (Vector3& corner : _corners) corner.y = 0;
        entity->ReplacePath(_corners);
    }
}

void MoveOnPathSystem::Execute() {
    // A robot wider than the mesh allows for is held off a corner beside a wall by that wall, and would push against
    // it for good: once a step has brought it no nearer to a corner this close, the corner counts as passed.
    constexpr float heldOffReach = 0.5f;
    for (GameEntity* entity : _group) {
        std::vector<Vector3>& path = entity->path().path;
        if (!entity->hasSpeed() || path.empty()) continue;

        // The first point is the corner last reached.
        const Vector3 toNext = path[path.size() > 1 ? 1 : 0] - entity->position().value;
        const float distance = glm::length(toNext);
        const float step = deltaTime() * entity->speed().value;
        // The last tick's direction reaches from where the walker stood to the corner it made for, which is this one
        // unless it has just passed one; a corner this close to the one passed may then be passed with it.
        const float lastDistance =
            entity->hasMovementDirection() ? glm::length(entity->movementDirection().value) : distance + step;
        const bool isHeldOff = step > 0 && distance <= heldOffReach && distance > lastDistance - step / 2;
        entity->ReplaceMovementDirection(toNext);
        entity->ReplacePosition(entity->position().value + Normalized(toNext) * std::min(step, distance));
        if (step >= distance || isHeldOff) {
            path.erase(path.begin());
            entity->NotifyPathChanged();
        }
    }
}

}  // namespace Corvane
