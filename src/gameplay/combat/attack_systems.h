#pragma once

#include "game_core/loop/group_system.h"

// The cycle of every attacker: cool down, aim, attack.
namespace Corvane {

class AIService;
class PlayerConfig;

/// Keeps the time until the weapon may aim again.
class SetWeaponCooldownLeftSystem final : public GroupSystem {
public:
    explicit SetWeaponCooldownLeftSystem(Contexts& contexts) : GroupSystem(contexts, GameMatcher::EquippedWeapon) {}

    void Execute() override;
};

/// Starts the aim of an attacker that wants to attack and may.
class StartAimingSystem final : public GroupSystem {
public:
    explicit StartAimingSystem(Contexts& contexts);

    void Inject(Container& container) override;
    void Execute() override;

private:
    bool IsHeldBack(const GameEntity& player) const;
    bool HasClearShot(const GameEntity& attacker, const GameEntity* defender) const;

    AIService* _aiService = nullptr;
    PlayerConfig* _playerConfig = nullptr;
};

class UpdateAimingSystem final : public GroupSystem {
public:
    explicit UpdateAimingSystem(Contexts& contexts) : GroupSystem(contexts, GameMatcher::CurrentAimingTime) {}

    void Execute() override;
};

/// Ends an aim whose time is up, which fires the attack.
class EndAimingSystem final : public GameReactiveSystem {
public:
    explicit EndAimingSystem(Contexts& contexts) : GameReactiveSystem(contexts, GameMatcher::CurrentAimingTime) {}

private:
    bool Filter(GameEntity* entity) const override { return entity->hasCurrentAimingTime(); }
    void Execute(std::span<GameEntity* const> entities) override;
};

/// Lets an enemy walk only while it approaches.
class StopEnemyOnAttackSystem final : public GameReactiveSystem {
public:
    explicit StopEnemyOnAttackSystem(Contexts& contexts) : GameReactiveSystem(contexts, GameMatcher::AIState) {}

private:
    bool Filter(GameEntity* entity) const override { return entity->hasAIState() && entity->hasBaseSpeed(); }
    void Execute(std::span<GameEntity* const> enemies) override;
};

/// Has a living attacker with a target attack when its aim ends, and aim again at once while the magazine lasts.
class AttackSystem final : public GameReactiveSystem {
public:
    explicit AttackSystem(Contexts& contexts)
        : GameReactiveSystem(contexts, GameMatcher::CurrentAimingTime.Removed()) {}

private:
    bool Filter(GameEntity* entity) const override;
    void Execute(std::span<GameEntity* const> attackers) override;
    void Attack(GameEntity& attacker);
};

/// Has an enemy with several weapons pick one at random after a shot, or when its state has changed.
class ChangeEnemyWeaponSystem final : public GameReactiveSystem {
public:
    explicit ChangeEnemyWeaponSystem(Contexts& contexts)
        : GameReactiveSystem(contexts, {GameMatcher::CurrentAimingTime.Removed(), GameMatcher::AIState}) {}

private:
    /// An enemy as it was when last looked at. One near its target leaves its state and returns to it in every tick.
    struct LastSeen {
        EntityRef enemy;
        std::optional<AIState> state;
        std::optional<float> attackTime;
    };

    bool Filter(GameEntity* entity) const override { return entity->hasWeapons() && entity->hasAIState(); }
    void Execute(std::span<GameEntity* const> enemies) override;
    bool NoteChange(GameEntity* enemy);

    /// In order of creation.
    std::vector<LastSeen> _lastSeen;
};

}  // namespace Corvane
