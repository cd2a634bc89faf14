/*
 * Moves entities as points: a ray along the step decides between the full step and the point where
 * it meets an obstacle.
 */
#include "game_core/movement/entity_mover.h"

#include "common/behaviours/component_cache.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game_core/views/view_binding.h"

namespace Corvane::EntityMover {

void MoveEntity(GameEntity* entity, const Vector3& moveDelta, ComponentCache& componentCache,
                const Contexts& contexts) {
    const Vector3 position = entity->position().value;
    const std::optional<RayHit> hit = Physics::CastRay(position, moveDelta, glm::length(moveDelta));
    entity->ReplacePosition(hit && HitObstacle(componentCache, contexts, *hit) ? hit->point : position + moveDelta);
}

bool HitObstacle(ComponentCache& componentCache, const Contexts& contexts, const RayHit& hit) {
    // Colliders with no reference, or whose entity no longer exists, do not count as obstacles and
    // let the step through.
    const auto* reference = componentCache.GetComponent<EntityReference>(hit.collider->object());
    const GameEntity* entity = reference ? GetEntityWithId(contexts.game, reference->entityId()) : nullptr;
    return entity && entity->isObstacle();
}

}  // namespace Corvane::EntityMover
