#pragma once

#include "game_core/loop/group_system.h"

namespace Corvane {

namespace Common {
class ComponentCache;
}

/// Moves dashers along their curve. A sling dash has none; its tween moves it.
class DashingSystem final : public GroupSystem {
public:
    explicit DashingSystem(Contexts& contexts)
        : GroupSystem(contexts, GameMatcher::AllOf(GameMatcher::IsDashing, GameMatcher::DashCurve)) {}

    void Inject(Container& container) override;
    void Execute() override;

private:
    ComponentCache* _componentCache = nullptr;
};

/// Ends a dash whose time is up, and uses the skill that is chained to it.
class EndDashingSystem final : public GameReactiveSystem {
public:
    explicit EndDashingSystem(Contexts& contexts)
        : GameReactiveSystem(contexts, GameMatcher::AllOf(GameMatcher::IsDashing, GameMatcher::DashTime)) {}

private:
    bool Filter(GameEntity* entity) const override;
    void Execute(std::span<GameEntity* const> entities) override;
};

/// Lets the dashing player pass through enemies.
class DisableDashCollisionsSystem final : public GameReactiveSystem {
public:
    explicit DisableDashCollisionsSystem(Contexts& contexts) : GameReactiveSystem(contexts, GameMatcher::IsDashing) {}

private:
    bool Filter(GameEntity* entity) const override { return entity->isPlayer() && entity->isIsDashing(); }
    void Execute(std::span<GameEntity* const> entities) override;
};

/// Makes enemies solid again when the dash ends, or the game does: the physics world outlives a restart.
class EnableDashCollisionsSystem final : public GameReactiveSystem, public TearDownSystem {
public:
    explicit EnableDashCollisionsSystem(Contexts& contexts)
        : GameReactiveSystem(contexts, GameMatcher::IsDashing.Removed()) {}

    void TearDown() override;

private:
    bool Filter(GameEntity* entity) const override { return entity->isPlayer() && !entity->isIsDashing(); }
    void Execute(std::span<GameEntity* const> entities) override;
};

}  // namespace Corvane
