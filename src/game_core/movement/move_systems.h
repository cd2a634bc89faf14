#pragma once

#include "game_core/loop/group_system.h"

namespace Corvane {

namespace Common {
class ComponentCache;
}

/// Moves entities along their direction while the stage goes on.
class MoveSystem final : public GroupSystem {
public:
    explicit MoveSystem(Contexts& contexts)
        : GroupSystem(contexts,
                      GameMatcher::AllOf(GameMatcher::MovementDirection, GameMatcher::Speed, GameMatcher::Position)) {}
    void Inject(Container& container) override;
    void Execute() override;

private:
    ComponentCache* _componentCache = nullptr;
};

/// Carries an entity onto another within a set time, wherever that goes meanwhile.
class MoveToTargetEntitySystem final : public GroupSystem {
public:
    explicit MoveToTargetEntitySystem(Contexts& contexts)
        : GroupSystem(contexts, GameMatcher::MoveToTargetEntityInTime) {}
    void Execute() override;
};

/// Drops what has walked into a pit.
class FallSystem final : public GroupSystem {
public:
    explicit FallSystem(Contexts& contexts) : GroupSystem(contexts, GameMatcher::FallingInPit) {}
    void Execute() override;
};

/// Pays out a knockback, which is the whole distance of the push, in shrinking steps.
class UpdateKnockbackSystem final : public GroupSystem {
public:
    explicit UpdateKnockbackSystem(Contexts& contexts)
        : GroupSystem(contexts, GameMatcher::AllOf(GameMatcher::Knockback, GameMatcher::Position)) {}
    void Inject(Container& container) override;
    void Execute() override;

private:
    ComponentCache* _componentCache = nullptr;
};

/// Turns an enemy's direction of travel toward its target.
class SetMovementDirectionOnDefenderSystem final : public GroupSystem {
public:
    explicit SetMovementDirectionOnDefenderSystem(Contexts& contexts)
        : GroupSystem(contexts, GameMatcher::AllOf(GameMatcher::Enemy, GameMatcher::TargetDefenderEntityId,
                                                   GameMatcher::AIState, GameMatcher::MaxSpeed)
                                    .NoneOf(GameMatcher::Killed)) {}
    void Execute() override;
};

/// Ends the mark of a teleport once the movement systems have seen it.
class UnsetWasForceMovedSystem final : public GameReactiveSystem {
public:
    explicit UnsetWasForceMovedSystem(Contexts& contexts) : GameReactiveSystem(contexts, GameMatcher::WasForceMoved) {}

private:
    bool Filter(GameEntity* entity) const override { return entity->isWasForceMoved(); }
    void Execute(std::span<GameEntity* const> entities) override;
};

}  // namespace Corvane
