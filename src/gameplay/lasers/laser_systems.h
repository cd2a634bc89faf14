#pragma once

#include "game_core/loop/group_system.h"

namespace Corvane {

namespace Common {
class ComponentCache;
}

/// Shows a beam ever more strongly while its timer runs down.
class FadeInLaserSystem final : public GameReactiveSystem {
public:
    explicit FadeInLaserSystem(Contexts& contexts)
        : GameReactiveSystem(contexts, {GameMatcher::Timer.AddedOrRemoved(), GameMatcher::View}) {}

    void Inject(Container& container) override;

private:
    bool Filter(GameEntity* entity) const override;
    void Execute(std::span<GameEntity* const> beams) override;

    ComponentCache* _componentCache = nullptr;
};

/// Sweeps each beam and its attacker round, and releases the attacker when the sweep is over or the beam is gone.
class AimLaserAttackSystem final : public GroupSystem {
public:
    explicit AimLaserAttackSystem(Contexts& contexts) : GroupSystem(contexts, GameMatcher::LaserAttack) {}

    void Inject(Container& container) override;
    void Execute() override;

private:
    void Place(const GameEntity& beam, const GameEntity& attacker) const;

    ComponentCache* _componentCache = nullptr;
};

/// Ends a beam with its attacker, whether that is killed or only taken away.
class DisableLaserOnKillSystem final : public GameReactiveSystem {
public:
    explicit DisableLaserOnKillSystem(Contexts& contexts)
        : GameReactiveSystem(
              contexts, GameMatcher::AllOf(GameMatcher::LaserAttack).AnyOf(GameMatcher::Killed, GameMatcher::Destroy)) {
    }

private:
    bool Filter(GameEntity* entity) const override;
    void Execute(std::span<GameEntity* const> attackers) override;
};

}  // namespace Corvane
