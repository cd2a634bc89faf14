/*
 * Keeps entity positions and rigidbodies in step around each physics tick. Positions go to the
 * bodies, the simulation moves them, and the results come back to the entities; reading back
 * before sending would overwrite the tick's movement with the body's old place.
 */
#include "game_core/movement/physics_systems.h"

#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"

namespace Corvane {

void ApplyPositionToRigidbodySystem::Execute() {
    for (GameEntity* entity : _group) {
        // Also during a pause, when the body's old place would otherwise undo the teleport.
        if (entity->isWasForceMoved()) {
            entity->rigidbody().value->Place(entity->position().value);
        } else if (Time::deltaTime() > 0) {
            entity->rigidbody().value->MoveTo(entity->position().value);
        }
    }
}

void SimulatePhysicsSystem::Execute() {
    const float deltaTime = _contexts.game.fixedDeltaTime().value;
    // A step of no length is skipped, so a halted clock also brings no trigger calls.
    if (deltaTime > 0) Physics::Step(deltaTime);
}

void SetPositionFromRigidbodySystem::Execute() {
    for (GameEntity* entity : _group) {
        const Vector3 position = entity->rigidbody().value->position();
        // Differences within the tolerance are ignored, so rounding in the body does not rewrite
        // the entity's position.
        if (!NearlyEqual(position, entity->position().value)) entity->ReplacePosition(position);
    }
}

StopRigidbodyVelocitySystem::StopRigidbodyVelocitySystem(Contexts& contexts)
    : EnterStageStateSystem(contexts, StageState::Failed),
      _group(contexts.game.GetGroup(GameMatcher::AllOf(GameMatcher::Rigidbody, GameMatcher::IsRigidbodyDependent))) {}

void StopRigidbodyVelocitySystem::OnEnter() {
    for (GameEntity* entity : _group) entity->rigidbody().value->setVelocity({});
}

}  // namespace Corvane
