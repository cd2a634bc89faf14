#pragma once

#include "game_core/loop/group_system.h"

// The road of a hit: a request is rolled for a critical hit and applied, and may end in a kill.
namespace Corvane {

class WeaponsConfig;

/// Turns an explosion into a hit and a push for every opponent in its range, and ends it.
class DealExplosionDamageSystem final : public GameReactiveSystem {
public:
    explicit DealExplosionDamageSystem(Contexts& contexts);

private:
    bool Filter(GameEntity* entity) const override;
    void Execute(std::span<GameEntity* const> explosions) override;
    void Hit(const GameEntity& explosion, GameEntity& defender);

    GameGroup& _defenders;
};

class CheckIfDamageIsCriticalSystem final : public GameReactiveSystem {
public:
    explicit CheckIfDamageIsCriticalSystem(Contexts& contexts)
        : GameReactiveSystem(contexts, GameMatcher::DealDamageRequest) {}

private:
    bool Filter(GameEntity* entity) const override { return entity->hasDealDamageRequest(); }
    void Execute(std::span<GameEntity* const> requests) override;
    static bool IsCritical(const GameEntity* characterEntity);
};

class ApplyCriticalDamageSystem final : public GameReactiveSystem {
public:
    explicit ApplyCriticalDamageSystem(Contexts& contexts)
        : GameReactiveSystem(contexts, GameMatcher::AllOf(GameMatcher::DealDamageRequest, GameMatcher::Critical)) {}

    void Inject(Container& container) override;

private:
    bool Filter(GameEntity* entity) const override { return entity->hasDealDamageRequest() && entity->isCritical(); }
    void Execute(std::span<GameEntity* const> requests) override;

    WeaponsConfig* _weaponsConfig = nullptr;
};

/// Takes a hit off the defender's health and announces it with a DamageDealt event.
class DealDamageSystem final : public GameReactiveSystem {
public:
    explicit DealDamageSystem(Contexts& contexts) : GameReactiveSystem(contexts, GameMatcher::DealDamageRequest) {}

private:
    bool Filter(GameEntity* entity) const override { return entity->hasDealDamageRequest(); }
    void Execute(std::span<GameEntity* const> requests) override;
};

class KillSystem final : public GameReactiveSystem {
public:
    explicit KillSystem(Contexts& contexts) : GameReactiveSystem(contexts, GameMatcher::Health) {}

private:
    bool Filter(GameEntity* entity) const override { return entity->hasHealth(); }
    void Execute(std::span<GameEntity* const> entities) override;
};

/// Runs health down from full to nothing over a set time, as a turret's does.
class DepleteHealthOverDurationSystem final : public GroupSystem {
public:
    explicit DepleteHealthOverDurationSystem(Contexts& contexts)
        : GroupSystem(contexts, GameMatcher::AllOf(GameMatcher::DepleteHealthDuration, GameMatcher::Health,
                                                   GameMatcher::MaxHealth)) {}

    void Execute() override;
};

}  // namespace Corvane
