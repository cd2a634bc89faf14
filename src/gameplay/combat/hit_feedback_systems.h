/*
 * Declares the reactive systems that present a hit. Two of them wait for DamageDealt events and
 * leave them in place for each other, while the third waits for effect requests and ends them.
 * Their services are filled in by Inject, which must run before the first Execute.
 */
#pragma once

#include "common/names.h"
#include "entity_model/entities.h"

// What the player sees and hears of a hit.
namespace Corvane {

namespace Common {
class ComponentCache;
class IObjectPoolService;
class SoundPlayer;
}  // namespace Common
class CombatConfig;

/// Floats the damage of each hit up from its defender.
class ShowDamageDealtSystem final : public GameReactiveSystem {
public:
    explicit ShowDamageDealtSystem(Contexts& contexts) : GameReactiveSystem(contexts, GameMatcher::DamageDealt) {}

    void Inject(Container& container) override;

private:
    bool Filter(GameEntity* entity) const override;
    void Execute(std::span<GameEntity* const> events) override;
    // Needs nothing from the system itself: the event tells of critical and burning hits, the
    // defender whether it is the player.
    static Color GetColor(const GameEntity* entity, const GameEntity* targetDefender);

    CombatConfig* _combatConfig = nullptr;
    IObjectPoolService* _objectPoolService = nullptr;
    ComponentCache* _componentCache = nullptr;
};

// Independent of damage: a request brings its own template and position.
class SpawnHitVFXSystem final : public GameReactiveSystem {
public:
    explicit SpawnHitVFXSystem(Contexts& contexts) : GameReactiveSystem(contexts, GameMatcher::HitVFXRequest) {}

    void Inject(Container& container) override;

private:
    bool Filter(GameEntity* entity) const override { return entity->hasHitVFXRequest(); }
    void Execute(std::span<GameEntity* const> requests) override;

    IObjectPoolService* _objectPoolService = nullptr;
};

class PlayDamageSoundSystem final : public GameReactiveSystem {
public:
    explicit PlayDamageSoundSystem(Contexts& contexts) : GameReactiveSystem(contexts, GameMatcher::DamageDealt) {}

    void Inject(Container& container) override;

private:
    // Does not ask for a damage value, as the sound is the same for a weak and a strong hit.
    bool Filter(GameEntity* entity) const override;
    void Execute(std::span<GameEntity* const> events) override;

    Ref<SoundPlayer> _soundPlayer;
};

}  // namespace Corvane
