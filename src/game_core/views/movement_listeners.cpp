/*
 * Carries an entity's position, velocity and rotation to the scene object that shows it, through
 * either its transform or its rigid body. The links work the other way and put the object's own
 * parts on the entity. Most values arrive as events, while the scaled offset is worked out anew in
 * each update.
 */
#include "game_core/views/movement_listeners.h"

#include "engine/physics/rigidbody.h"

namespace Corvane {

void RigidbodyLink::Link(GameEntity* entity) { entity->ReplaceRigidbody(&object().Get<Rigidbody>()); }

void PositionListener::OnPosition(GameEntity* /*entity*/, Vector3 value) { transform().setPosition(value); }

void RigidbodyPositionListener::OnPosition(GameEntity* /*entity*/, Vector3 value) {
    object().Get<Rigidbody>().Place(value);
}

void VelocityListener::OnVelocity(GameEntity* /*entity*/, Vector3 value) {
    object().Get<Rigidbody>().setVelocity(value);
}

void InterpolatedPositionListener::RegisterEventListeners(GameEntity* entity) {
    entity->AddInterpolatedPositionListener(this);
    if (entity->hasInterpolatedPosition()) OnInterpolatedPosition(entity, entity->interpolatedPosition().value);
}

void InterpolatedPositionListener::OnInterpolatedPosition(GameEntity* entity, Vector3 value) {
    // Where a rigid body carries the object, a write to the transform here would compete with it.
    if (!entity->isIsRigidbodyDependent()) transform().setPosition(value);
}

// A new entity has no interpolated rotation until its first snapshot, and would show facing forward for a frame.
void InterpolatedRotationListener::RegisterEventListeners(GameEntity* entity) {
    entity->AddInterpolatedRotationListener(this);
    if (entity->hasInterpolatedRotation()) {
        OnInterpolatedRotation(entity, entity->interpolatedRotation().value);
    } else if (entity->hasRotation()) {
        OnInterpolatedRotation(entity, entity->rotation().value);
    }
}

void InterpolatedRotationListener::OnInterpolatedRotation(GameEntity* /*entity*/, float value) {
    transform().setLocalRotation(Yaw(value));
}

void InterpolatedPositionOffsetListener::OnUpdate() {
    const Vector3 scale = transform().scale();
    // The product is 0 as soon as one axis has no scale, which would make the division below
    // divide by zero.
    if (!_entity || !_entity->hasInterpolatedPosition() || scale.x * scale.y * scale.z == 0) return;
    // Divides axis by axis: position (4, 0, 2) at scale (2, 1, 2) gives (2, 0, 1).
    transform().setPosition(_entity->interpolatedPosition().value / scale);
}

}  // namespace Corvane
