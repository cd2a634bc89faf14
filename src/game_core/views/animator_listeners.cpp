/*
 * Turns changes of an entity's components into animator parameters. The listeners register on
 * their entity, and its events then end in a trigger or a float set on the animator that the
 * shared base class looks up.
 */
#include "game_core/views/animator_listeners.h"

#include "engine/animation/animator.h"
#include "engine/assets/fields.h"

namespace Corvane {

Animator& AnimatorListener::animator() {
    // Looked up on first use and kept, so that later events skip the search.
    if (!_animator) _animator = &object().Get<Animator>();
    return *_animator;
}

void TriggerAnimatorListener::Fields(FieldList& fields) { fields.Require("triggerParamName", triggerParamName); }

void TriggerAnimatorListener::FireTrigger() { animator().SetTrigger(triggerParamName); }

void SpeedAnimatorListener::Fields(FieldList& fields) { fields.Require("floatParamName", floatParamName); }

void SpeedAnimatorListener::RegisterEventListeners(GameEntity* entity) {
    entity->AddSpeedListener(this);
    // Sets the parameter from a speed the entity already has, instead of leaving it unset until
    // the next speed event.
    if (entity->hasSpeed()) OnSpeed(entity, entity->speed().value);
}

void SpeedAnimatorListener::OnSpeed(GameEntity* /*entity*/, float value) { animator().SetFloat(floatParamName, value); }

void AimToVelocityRotationAnimationListener::Fields(FieldList& fields) {
    fields.Require("xValName", xValName).Require("yValName", yValName);
}

void AimToVelocityRotationAnimationListener::RegisterEventListeners(GameEntity* entity) {
    entity->AddAimToDirectionRotationListener(this);
    entity->AddVelocityListener(this);
}

void AimToVelocityRotationAnimationListener::UnregisterEventListeners(GameEntity* entity) {
    entity->RemoveAimToDirectionRotationListener(this);
    entity->RemoveVelocityListener(this);
}

void AimToVelocityRotationAnimationListener::Refresh(const GameEntity& entity) {
    // An aim or velocity event can come while the other values are still missing.
    if (!entity.hasAimToDirectionRotation() || !entity.hasSpeed()) return;
    const float angle = glm::radians(entity.aimToDirectionRotation().value);
    // At speed 4, an angle of 0 gives x 0 and y 4, and an angle of 90 degrees gives x -4 and y 0.
    animator().SetFloat(xValName, -entity.speed().value * std::sin(angle));
    animator().SetFloat(yValName, entity.speed().value * std::cos(angle));
}

}  // namespace Corvane
