#pragma once

#include "game_core/views/view_binding.h"

// What a robot or its weapon shows and sounds when it attacks.
namespace Corvane {

namespace Common {
class SoundPlayerWithCrossfade;
}
namespace Engine {
class ParticleSystem;
class TweenAnimation;
}  // namespace Engine

/// Restarts the tween on its object when its entity's aim ends.
class AttackVfx : public Behaviour, public IComponentLink, public ICurrentAimingTimeRemovedListener {
public:
    void Link(GameEntity* entity) override;
    void OnCurrentAimingTimeRemoved(GameEntity* entity) override;

private:
    EntityRef _entity;
};

/// Has the particle system on its object emit when its entity's aim ends.
class EmitParticleOnShoot : public Behaviour, public IEventListener, public ICurrentAimingTimeRemovedListener {
public:
    int count = 1;

    void Fields(FieldList& fields) override;
    void RegisterEventListeners(GameEntity* entity) override { entity->AddCurrentAimingTimeRemovedListener(this); }
    void UnregisterEventListeners(GameEntity* entity) override { entity->RemoveCurrentAimingTimeRemovedListener(this); }
    void OnCurrentAimingTimeRemoved(GameEntity* entity) override;
};

/// Plays an effect at each attack of the entity last linked. A pooled weapon model passes from one owner to the next.
class AttackEffect : public Behaviour, public IComponentLink, public ILastAttackTimeListener {
public:
    void Link(GameEntity* entity) override;
    void OnLastAttackTime(GameEntity* entity, float value) override;

protected:
    virtual void Play() = 0;

private:
    EntityRef _entity;
};

class LastAttackTimeListenerParticles : public AttackEffect {
public:
    Ref<ParticleSystem> particleSystem;
    int emitCount = 1;

    void Fields(FieldList& fields) override;

private:
    void Play() override;
};

class LastAttackTimeListenerTween : public AttackEffect {
public:
    Ref<TweenAnimation> animation;

    void Fields(FieldList& fields) override;

private:
    void Play() override;
};

/// Plays the equipped weapon's sound at each attack, through the crossfading player on its object.
class AttackSoundView : public Behaviour, public IEventListener, public ILastAttackTimeListener {
public:
    void RegisterEventListeners(GameEntity* entity) override { entity->AddLastAttackTimeListener(this); }
    void UnregisterEventListeners(GameEntity* entity) override { entity->RemoveLastAttackTimeListener(this); }
    void OnLastAttackTime(GameEntity* entity, float value) override;

private:
    void OnCreate() override;

    Ref<SoundPlayerWithCrossfade> _soundPlayer;
};

}  // namespace Corvane
