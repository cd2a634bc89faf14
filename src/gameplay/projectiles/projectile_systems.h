#pragma once

#include "game_core/loop/group_system.h"
#include "game_core/state/game_state.h"

// How a projectile ends, other than by a hit, and what its end sets off.
namespace Corvane {

namespace Common {
class SoundPlayer;
}

class UpdateProjectileLifetimeSystem final : public GroupSystem {
public:
    explicit UpdateProjectileLifetimeSystem(Contexts& contexts)
        : GroupSystem(contexts, GameMatcher::AllOf(GameMatcher::Projectile, GameMatcher::LifeTime)) {}

    void Execute() override;
};

class DestroyProjectilesOnGameplayFinishedSystem final : public ExitGameStateSystem {
public:
    explicit DestroyProjectilesOnGameplayFinishedSystem(Contexts& contexts)
        : ExitGameStateSystem(contexts, GameState::Gameplay),
          _projectiles(contexts.game.GetGroup(GameMatcher::Projectile)) {}

private:
    void OnExit(GameState current) override;

    GameGroup& _projectiles;
};

/// Splits every shot that has flown its distance, also one that something else has ended in this tick.
class SplitProjectileSystem final : public GroupSystem {
public:
    explicit SplitProjectileSystem(Contexts& contexts)
        : GroupSystem(contexts, GameMatcher::AllOf(GameMatcher::SplittingProjectile, GameMatcher::SplitDistance)) {}

    void Execute() override;
};

class PlayProjectilesDestructionSoundSystem final : public GameReactiveSystem {
public:
    explicit PlayProjectilesDestructionSoundSystem(Contexts& contexts)
        : GameReactiveSystem(contexts, GameMatcher::Destroy) {}

    void Inject(Container& container) override;

private:
    bool Filter(GameEntity* entity) const override;
    void Execute(std::span<GameEntity* const> shots) override;

    Ref<SoundPlayer> _soundPlayer;
};

/// Leaves an explosion, which is shown in this tick and hurts in the next.
class ExplodeExplosiveProjectileOnDestroySystem final : public GameReactiveSystem {
public:
    explicit ExplodeExplosiveProjectileOnDestroySystem(Contexts& contexts)
        : GameReactiveSystem(contexts, GameMatcher::Destroy) {}

private:
    bool Filter(GameEntity* entity) const override;
    void Execute(std::span<GameEntity* const> shots) override;
};

}  // namespace Corvane
