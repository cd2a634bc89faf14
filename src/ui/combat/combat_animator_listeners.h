#pragma once

#include "game_core/views/animator_listeners.h"

namespace Corvane {

/// Fires its trigger when the entity's aim ends, and ends the aim when the animation lets the shot go.
class AiminAnimatorListener : public AnimatorListener, public ICurrentAimingTimeRemovedListener {
public:
    std::string triggerName;

    void Fields(FieldList& fields) override;
    void RegisterEventListeners(GameEntity* entity) override;
    void UnregisterEventListeners(GameEntity* entity) override;
    void OnCurrentAimingTimeRemoved(GameEntity* entity) override;
    void AttackNotReady();

private:
    void OnCreate() override;
    void OnProjectileReleased();

    EntityRef _entity;
};

/// Fires its trigger when the entity is killed, and keeps a bool at whether it is dead.
class KilledAnimatorListener : public AnimatorListener, public IKilledListener, public IKilledRemovedListener {
public:
    std::string triggerName;
    std::string boolParamName;

    void Fields(FieldList& fields) override;
    void RegisterEventListeners(GameEntity* entity) override;
    void UnregisterEventListeners(GameEntity* entity) override;
    void OnKilled(GameEntity* entity) override;
    void OnKilledRemoved(GameEntity* entity) override;
};

/// Fires its trigger at each attack.
class LastAttackTimeAnimatorListener : public TriggerAnimatorListener, public ILastAttackTimeListener {
public:
    void RegisterEventListeners(GameEntity* entity) override { entity->AddLastAttackTimeListener(this); }
    void UnregisterEventListeners(GameEntity* entity) override { entity->RemoveLastAttackTimeListener(this); }
    void OnLastAttackTime(GameEntity* /*entity*/, float /*value*/) override { FireTrigger(); }
};

}  // namespace Corvane
