#pragma once

#include "game_core/collisions/trigger_behaviour.h"

namespace Corvane {

/// Where the player starts. A room has exactly one.
class PlayerSpawnPoint : public Behaviour {};

/// Where a carrier may drop an enemy.
class EnemySpawnPoint : public Behaviour {};

/// The room's exit, on its trigger collider. A room has exactly one.
class MapExitTriggerBehaviour : public TriggerBehaviour {
public:
    void OnContactBegin(Collider& other) override { Touch(&other); }

private:
    void Touch(const Ref<Collider>& other);
    void OnTriggered(int otherEntityId) override;
};

/// For objects that only help to lay a room out.
class DisableInGame : public Behaviour {
protected:
    void OnCreate() override { object().setActive(false); }
};

}  // namespace Corvane
