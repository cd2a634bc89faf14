#pragma once

#include "game_core/loop/group_system.h"

namespace Corvane {

/// Puts an entity whose path is empty back onto the navigation mesh.
class ValidateIfOnNavmeshSystem final : public GameReactiveSystem {
public:
    explicit ValidateIfOnNavmeshSystem(Contexts& contexts) : GameReactiveSystem(contexts, GameMatcher::Path) {}

private:
    bool Filter(GameEntity* entity) const override {
        return entity->isIsUsingNavmesh() && entity->hasPosition() && entity->hasPath();
    }
    void Execute(std::span<GameEntity* const> entities) override;
};

/// Sends a follower that has fallen behind after its target.
class FollowSystem final : public GroupSystem {
public:
    explicit FollowSystem(Contexts& contexts) : GroupSystem(contexts, GameMatcher::FollowTarget) {}
    void Execute() override;
};

/// Finds the path to a new destination.
class CalculatePathSystem final : public GameReactiveSystem {
public:
    explicit CalculatePathSystem(Contexts& contexts) : GameReactiveSystem(contexts, GameMatcher::Destination) {}

private:
    bool Filter(GameEntity* entity) const override { return entity->isIsUsingNavmesh() && entity->hasDestination(); }
    void Execute(std::span<GameEntity* const> entities) override;

    std::vector<Vector3> _corners;
};

/// Walks toward the path's next corner. A step ends at a corner.
class MoveOnPathSystem final : public GroupSystem {
public:
    explicit MoveOnPathSystem(Contexts& contexts) : GroupSystem(contexts, GameMatcher::Path) {}
    void Execute() override;
};

}  // namespace Corvane
