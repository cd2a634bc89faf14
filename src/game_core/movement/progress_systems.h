#pragma once

#include "game_core/loop/group_system.h"

namespace Corvane {

/// Keeps the share of its way that a lobbed shot has flown.
class UpdateTargetPositionProgressSystem final : public GroupSystem {
public:
    explicit UpdateTargetPositionProgressSystem(Contexts& contexts)
        : GroupSystem(contexts, GameMatcher::AllOf(GameMatcher::TargetPosition, GameMatcher::StartPosition,
                                                   GameMatcher::Position)) {}
    void Execute() override;
};

/// Remembers where an entity last stood on the navigation mesh.
class UpdateLastSafePositionSystem final : public GroupSystem {
public:
    explicit UpdateLastSafePositionSystem(Contexts& contexts)
        : GroupSystem(contexts, GameMatcher::AllOf(GameMatcher::Position, GameMatcher::MovementDirection)) {}
    void Execute() override;
};

/// Destroys a lobbed entity that asks for it once it has passed its target.
class DestroyOnTargetPositionReachedSystem final : public GameReactiveSystem {
public:
    explicit DestroyOnTargetPositionReachedSystem(Contexts& contexts)
        : GameReactiveSystem(contexts, GameMatcher::AllOf(GameMatcher::DestroyOnTargetPositionReached,
                                                          GameMatcher::TargetPositionProgress)) {}

private:
    bool Filter(GameEntity* entity) const override {
        return entity->isDestroyOnTargetPositionReached() && entity->hasTargetPositionProgress();
    }
    void Execute(std::span<GameEntity* const> entities) override;
};

}  // namespace Corvane
