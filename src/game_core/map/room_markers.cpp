/*
 * Checks a contact with the room's exit before handing it to the base trigger, and records a
 * trigger as a new entity that carries the ids of both sides.
 */
#include "game_core/map/room_markers.h"

#include "engine/core/log.h"

namespace Corvane {

void MapExitTriggerBehaviour::Touch(const Ref<Collider>& other) {
    if (!other) return Log::Error("Null other collider! ");
    if (!Ref<SceneObject>(&other->object())) return Log::Error("Null other game object! " + other->object().name());
    if (!_componentCache) return Log::Error("Null _componentCache");
    TriggerBehaviour::OnContactBegin(*other);
}

void MapExitTriggerBehaviour::OnTriggered(int otherEntityId) {
    _contexts->game.CreateEntity()->AddMapExitTrigger(entityId(), otherEntityId);
}

}  // namespace Corvane
