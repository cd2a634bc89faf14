#pragma once

#include "game_core/loop/group_system.h"

namespace Corvane {

/// The base speed less the slowing, and never below 0.
float WalkingSpeedOf(const GameEntity& entity);

/// Measures the velocity from the last two position snapshots.
class UpdateMovedVelocitySystem final : public GroupSystem {
public:
    explicit UpdateMovedVelocitySystem(Contexts& contexts)
        : GroupSystem(contexts, GameMatcher::AllOf(GameMatcher::PositionSnapshot, GameMatcher::MovementDirection)) {}
    void Execute() override;
};

/// Slows an entity down to a stop.
class DampenSpeedSystem final : public GroupSystem {
public:
    explicit DampenSpeedSystem(Contexts& contexts)
        : GroupSystem(contexts, GameMatcher::AllOf(GameMatcher::Speed, GameMatcher::DampenSpeed)) {}
    void Execute() override;
};

/// Keeps Velocity at direction times speed during play.
class UpdateVelocitySystem final : public GroupSystem {
public:
    explicit UpdateVelocitySystem(Contexts& contexts)
        : GroupSystem(contexts, GameMatcher::AllOf(GameMatcher::MovementDirection, GameMatcher::Speed)) {}
    void Execute() override;
};

/// Keeps MaxSpeed at the walking speed.
class UpdateMaxSpeedSystem final : public GameReactiveSystem {
public:
    explicit UpdateMaxSpeedSystem(Contexts& contexts)
        : GameReactiveSystem(contexts, {GameMatcher::Slow.AddedOrRemoved(), GameMatcher::BaseSpeed}) {}

private:
    bool Filter(GameEntity* entity) const override { return entity->hasBaseSpeed(); }
    void Execute(std::span<GameEntity* const> entities) override;
};

/// Keeps the angle from the direction of travel to the aim, for strafing animations.
class SetAimToDirectionRotationSystem final : public GroupSystem {
public:
    explicit SetAimToDirectionRotationSystem(Contexts& contexts)
        : GroupSystem(contexts, GameMatcher::MovementDirection) {}
    void Execute() override;
};

}  // namespace Corvane
