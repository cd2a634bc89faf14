#pragma once

#include "common/names.h"
#include "entity_model/entities.h"

namespace Corvane {

namespace Common {
class ComponentCache;
}
namespace Engine {
struct RayHit;
}

namespace EntityMover {

/// Moves an entity by a step, or as far as the obstacle in its way. Robots and pickups do not stop it.
void MoveEntity(GameEntity* entity, const Vector3& moveDelta, ComponentCache& componentCache, const Contexts& contexts);

/// Whether the collider that a ray hit belongs to an Obstacle entity.
bool HitObstacle(ComponentCache& componentCache, const Contexts& contexts, const RayHit& hit);

}  // namespace EntityMover
}  // namespace Corvane
