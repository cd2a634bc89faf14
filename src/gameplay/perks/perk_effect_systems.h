#pragma once

#include "game_core/loop/group_system.h"
#include "gameplay/combat/hit_reaction_system.h"

namespace Corvane {

/// Keeps a robot's full health at what its armour and its health perks give.
class UpdateHealthPerkSystem final : public GameReactiveSystem {
public:
    explicit UpdateHealthPerkSystem(Contexts& contexts)
        : GameReactiveSystem(contexts, GameMatcher::HealthModifierSources.AddedOrRemoved()) {}

private:
    bool Filter(GameEntity* entity) const override { return entity->hasEquippedArmor(); }
    void Execute(std::span<GameEntity* const> owners) override;
};

/// Keeps a robot's base speed at what its armour and its speed perks give, also when it has no such perk.
class UpdateMovementSpeedPerkSystem final : public GameReactiveSystem {
public:
    explicit UpdateMovementSpeedPerkSystem(Contexts& contexts)
        : GameReactiveSystem(contexts, GameMatcher::MovementSpeedModifierSources.AddedOrRemoved()) {}

private:
    bool Filter(GameEntity* entity) const override { return entity->hasEquippedArmor(); }
    void Execute(std::span<GameEntity* const> owners) override;
};

class ApplyHealthRegenSystem final : public GroupSystem {
public:
    explicit ApplyHealthRegenSystem(Contexts& contexts)
        : GroupSystem(contexts, GameMatcher::AllOf(GameMatcher::HealthRegenModifierSources, GameMatcher::Health)) {}

    void Execute() override;
};

/// A perk that acts on each hit of its owner. A robot that hurts itself, as in a pit, sets none off.
class OnHitPerkSystem : public HitReactionSystem {
public:
    explicit OnHitPerkSystem(Contexts& contexts) : HitReactionSystem(contexts) {}

private:
    /// The target is null when the hit has destroyed it.
    virtual void Apply(GameEntity& attacker, GameEntity* target, float damage) const = 0;

    void OnHit(GameEntity* attacker, GameEntity* defender, float damage) final {
        if (attacker && attacker != defender) Apply(*attacker, defender, damage);
    }
};

class ApplyLifeStealPerkSystem final : public OnHitPerkSystem {
    using OnHitPerkSystem::OnHitPerkSystem;
    void Apply(GameEntity& attacker, GameEntity* target, float damage) const override;
};

class ApplySlowingBulletsPerkSystem final : public OnHitPerkSystem {
    using OnHitPerkSystem::OnHitPerkSystem;
    void Apply(GameEntity& attacker, GameEntity* target, float damage) const override;
};

class ApplyBurningBulletsPerkSystem final : public OnHitPerkSystem {
    using OnHitPerkSystem::OnHitPerkSystem;
    void Apply(GameEntity& attacker, GameEntity* target, float damage) const override;
};

/// Lets a slow wear off, and holds the robot's top speed down meanwhile.
class UpdateSlowEffectSystem final : public GroupSystem {
public:
    explicit UpdateSlowEffectSystem(Contexts& contexts) : GroupSystem(contexts, GameMatcher::Slow) {}

    void Execute() override;
};

/// Four times a second, deals a quarter of what is left of each burn.
class UpdateBurningBulletsPerkSystem final : public GroupSystem {
public:
    explicit UpdateBurningBulletsPerkSystem(Contexts& contexts)
        : GroupSystem(contexts,
                      GameMatcher::AllOf(GameMatcher::BurningDamage, GameMatcher::Health).NoneOf(GameMatcher::Killed)) {
    }

    void Execute() override;

private:
    void Burn(GameEntity& robot);

    float _accumulator = 0;
};

}  // namespace Corvane
