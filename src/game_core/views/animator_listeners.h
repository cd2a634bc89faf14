#pragma once

#include <string>

#include "engine/core/name_hash.h"
#include "game_core/views/view_binding.h"

namespace Corvane {

namespace Engine {
class Animator;
}

/// A view behaviour that feeds the animator on its own object.
class AnimatorListener : public Behaviour, public IEventListener {
protected:
    Animator& animator();

private:
    Ref<Animator> _animator;
};

/// An AnimatorListener that fires one trigger.
class TriggerAnimatorListener : public AnimatorListener {
public:
    std::string triggerParamName;

    void Fields(FieldList& fields) override;

protected:
    void FireTrigger();
};

/// Sets a float parameter to the entity's speed.
class SpeedAnimatorListener : public AnimatorListener, public ISpeedListener {
public:
    std::string floatParamName;

    void Fields(FieldList& fields) override;
    void RegisterEventListeners(GameEntity* entity) override;
    void UnregisterEventListeners(GameEntity* entity) override { entity->RemoveSpeedListener(this); }
    void OnSpeed(GameEntity* entity, float value) override;
};

/// Fires its trigger when the entity's aim ends.
class AttackAnimatorListener : public TriggerAnimatorListener, public ICurrentAimingTimeRemovedListener {
public:
    void RegisterEventListeners(GameEntity* entity) override { entity->AddCurrentAimingTimeRemovedListener(this); }
    void UnregisterEventListeners(GameEntity* entity) override { entity->RemoveCurrentAimingTimeRemovedListener(this); }
    void OnCurrentAimingTimeRemoved(GameEntity* /*entity*/) override { FireTrigger(); }
};

/// Fires its trigger when the entity starts to dash.
class DashAnimatorListener : public TriggerAnimatorListener, public IIsDashingListener {
public:
    void RegisterEventListeners(GameEntity* entity) override { entity->AddIsDashingListener(this); }
    void UnregisterEventListeners(GameEntity* entity) override { entity->RemoveIsDashingListener(this); }
    void OnIsDashing(GameEntity* /*entity*/) override { FireTrigger(); }
};

/// Splits the entity's speed into a part across its aim (x) and a part along it (y), for strafing.
class AimToVelocityRotationAnimationListener : public AnimatorListener,
                                               public IAimToDirectionRotationListener,
                                               public IVelocityListener {
public:
    std::string xValName;
    std::string yValName;

    void Fields(FieldList& fields) override;
    void RegisterEventListeners(GameEntity* entity) override;
    void UnregisterEventListeners(GameEntity* entity) override;
    void OnAimToDirectionRotation(GameEntity* entity, float /*value*/) override { Refresh(*entity); }
    void OnVelocity(GameEntity* entity, Vector3 /*value*/) override { Refresh(*entity); }

private:
    void Refresh(const GameEntity& entity);
};

}  // namespace Corvane
