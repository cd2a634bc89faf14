/*
 * Turns two changes in an entity, the removal of its aiming time and a new last attack time, into
 * particles, tweens and sounds. The classes with Link move their own subscription from the old
 * entity to the new one, while the others are registered and unregistered from outside.
 * AttackEffect handles the subscription and leaves the effect itself to Play in its subclasses.
 */
#include "ui/combat/attack_effects.h"

#include "common/sound/sound_player.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tween_animation.h"
#include "gameplay/weapons/attacker.h"

namespace Corvane {

void AttackVfx::Link(GameEntity* entity) {
    if (GameEntity* previous = std::exchange(_entity, entity).get())
        previous->RemoveCurrentAimingTimeRemovedListener(this);
    entity->AddCurrentAimingTimeRemovedListener(this);
}

void AttackVfx::OnCurrentAimingTimeRemoved(GameEntity* /*entity*/) {
    if (isRunning()) object().Get<TweenAnimation>().Restart();
}

void EmitParticleOnShoot::Fields(FieldList& fields) { fields.Add("count", count); }

void EmitParticleOnShoot::OnCurrentAimingTimeRemoved(GameEntity* /*entity*/) {
    object().Get<ParticleSystem>().Emit(count);
}

void AttackEffect::Link(GameEntity* entity) {
    // The exchange stores the new entity and yields the old one, if any. Without the removal, a
    // reused model would still react to its former owner's attacks. Linking the same entity twice
    // removes and adds again.
    if (GameEntity* previous = std::exchange(_entity, entity).get()) previous->RemoveLastAttackTimeListener(this);
    entity->AddLastAttackTimeListener(this);
}

void AttackEffect::OnLastAttackTime(GameEntity* /*entity*/, float /*value*/) {
    // Nothing here unsubscribes when the object stops running, so an idle model may still hear its
    // last owner and must ignore it.
    if (isRunning()) Play();
}

void LastAttackTimeListenerParticles::Fields(FieldList& fields) {
    fields.Require("particleSystem", particleSystem).Add("emitCount", emitCount);
}

void LastAttackTimeListenerParticles::Play() { particleSystem->Emit(emitCount); }

void LastAttackTimeListenerTween::Fields(FieldList& fields) { fields.Require("animation", animation); }

void LastAttackTimeListenerTween::Play() { animation->Restart(); }

void AttackSoundView::OnCreate() { _soundPlayer = &object().Get<SoundPlayerWithCrossfade>(); }

void AttackSoundView::OnLastAttackTime(GameEntity* entity, float /*value*/) {
    // The sound comes from the equipped weapon, so an attack without one stays silent.
    if (entity->hasEquippedWeapon()) _soundPlayer->PlayClip(EquippedWeaponOf(*entity).attackSound, true);
}

}  // namespace Corvane
