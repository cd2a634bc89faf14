/*
 * Passes entity changes to animators and, for aiming, also passes animation events back to the
 * entity. When the animation releases the projectile, OnProjectileReleased marks the entity ready
 * and removes its aiming time, and that removal is what OnCurrentAimingTimeRemoved answers with
 * the trigger. The killed listener only goes one way, from entity to animator.
 */
#include "ui/combat/combat_animator_listeners.h"

#include "engine/animation/animator.h"
#include "engine/assets/fields.h"
#include "gameplay/enemies/enemy_views.h"

namespace Corvane {

void AiminAnimatorListener::Fields(FieldList& fields) { fields.Require("triggerName", triggerName); }

void AiminAnimatorListener::OnCreate() {
    object().Get<EnemyAnimationEvents>().OnProjectileReleased.Add(this, &AiminAnimatorListener::OnProjectileReleased);
}

void AiminAnimatorListener::RegisterEventListeners(GameEntity* entity) {
    // Kept because the animation events carry no entity of their own.
    _entity = entity;
    entity->AddCurrentAimingTimeRemovedListener(this);
}

void AiminAnimatorListener::UnregisterEventListeners(GameEntity* entity) {
    entity->RemoveCurrentAimingTimeRemovedListener(this);
}

void AiminAnimatorListener::OnCurrentAimingTimeRemoved(GameEntity* /*entity*/) { animator().SetTrigger(triggerName); }

void AiminAnimatorListener::OnProjectileReleased() {
    // The animation event is subscribed in OnCreate, apart from the entity's registration, so it
    // can come while there is no entity.
    if (!_entity) return;
    // Set before the aim is removed, so that whoever reacts to the removal finds the entity ready
    // to attack.
    _entity->setReadyToAttack(true);
    // The aim may already have ended in another way by the time the projectile is released.
    if (_entity->hasCurrentAimingTime()) _entity->RemoveCurrentAimingTime();
}

void AiminAnimatorListener::AttackNotReady() {
    if (_entity) _entity->setReadyToAttack(false);
}

void KilledAnimatorListener::Fields(FieldList& fields) {
    fields.Require("triggerName", triggerName).Require("boolParamName", boolParamName);
}

// Death and its removal are separate events. Without the second subscription the bool would stay
// true on an entity that is alive again.
void KilledAnimatorListener::RegisterEventListeners(GameEntity* entity) {
    entity->AddKilledListener(this);
    entity->AddKilledRemovedListener(this);
}

void KilledAnimatorListener::UnregisterEventListeners(GameEntity* entity) {
    entity->RemoveKilledListener(this);
    entity->RemoveKilledRemovedListener(this);
}

void KilledAnimatorListener::OnKilled(GameEntity* /*entity*/) {
    animator().SetTrigger(triggerName);
    animator().SetBool(boolParamName, true);
}

// The trigger only marks the moment of death, so the bool alone has to be taken back.
void KilledAnimatorListener::OnKilledRemoved(GameEntity* /*entity*/) { animator().SetBool(boolParamName, false); }

}  // namespace Corvane
