/*
 * Turns physics contacts into request entities for CollisionsSystem to handle later, and counts
 * the colliders inside a Trigger2D.
 */
#include "gameplay/collisions/triggers.h"

namespace Corvane {

void ProjectileTriggerBehaviour::OnTriggered(int otherEntityId) {
    // A shot that has lost its entity reports nothing.
    if (entity()) _contexts->game.CreateEntity()->AddProjectileCollision(entityId(), otherEntityId);
}

void PickupTriggerBehaviour::OnTriggered(int otherEntityId) {
    _contexts->game.CreateEntity()->AddPickupTrigger(entity(), GetEntityWithId(_contexts->game, otherEntityId));
}

void ChestTriggerBehaviour::OnTriggered(int otherEntityId) {
    _contexts->game.CreateEntity()->AddChestTrigger(entityId(), otherEntityId);
}

void Trigger2D::OnCreate() { object().setLayer(Layer::Named("EnviroTriggers")); }

void Trigger2D::Count(int change) {
    _objects += change;
    // Fires on each change of the count, so also from 1 to 2, where isPressed stays true.
    OnStateChanged.Invoke(this);
}

}  // namespace Corvane
