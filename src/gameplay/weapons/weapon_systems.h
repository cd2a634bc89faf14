#pragma once

#include "game_core/loop/group_system.h"

namespace Corvane {

/// Starts the reload of an empty magazine.
class StartReloadingWeaponSystem final : public GameReactiveSystem {
public:
    explicit StartReloadingWeaponSystem(Contexts& contexts)
        : GameReactiveSystem(contexts, GameMatcher::AllOf(GameMatcher::Weapon, GameMatcher::Ammo)) {}

private:
    bool Filter(GameEntity* entity) const override;
    void Execute(std::span<GameEntity* const> weapons) override;
};

class UpdateReloadingWeaponSystem final : public GroupSystem {
public:
    explicit UpdateReloadingWeaponSystem(Contexts& contexts);

    void Execute() override;
};

/// Refills the magazine once the reload time is up.
class EndReloadingWeaponSystem final : public GameReactiveSystem {
public:
    explicit EndReloadingWeaponSystem(Contexts& contexts);

private:
    bool Filter(GameEntity* entity) const override;
    void Execute(std::span<GameEntity* const> weapons) override;
};

/// Ends a weapon's reload with a full magazine.
void FinishReload(GameEntity& weapon);

}  // namespace Corvane
