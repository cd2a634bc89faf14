#pragma once

#include "game_core/loop/group_system.h"
#include "game_core/state/game_state.h"

namespace Corvane {

/// Sends each body to its entity's position: a move, or a placing after a teleport.
class ApplyPositionToRigidbodySystem final : public GroupSystem {
public:
    explicit ApplyPositionToRigidbodySystem(Contexts& contexts)
        : GroupSystem(contexts, GameMatcher::AllOf(GameMatcher::Rigidbody, GameMatcher::Position)) {}
    void Execute() override;
};

/// Takes the one physics step of the tick, inside which the trigger behaviours are called.
class SimulatePhysicsSystem final : public ExecuteSystem {
public:
    explicit SimulatePhysicsSystem(Contexts& contexts) : _contexts(contexts) {}
    void Execute() override;

private:
    Contexts& _contexts;
};

/// Takes back where walls and other bodies have left each body.
class SetPositionFromRigidbodySystem final : public GroupSystem {
public:
    explicit SetPositionFromRigidbodySystem(Contexts& contexts)
        : GroupSystem(contexts, GameMatcher::AllOf(GameMatcher::Rigidbody, GameMatcher::Position)) {}
    void Execute() override;
};

/// Stops every body when the stage is lost.
class StopRigidbodyVelocitySystem final : public EnterStageStateSystem {
public:
    explicit StopRigidbodyVelocitySystem(Contexts& contexts);

private:
    void OnEnter() override;

    GameGroup& _group;
};

}  // namespace Corvane
