#pragma once

#include "engine/tween/tween.h"
#include "entity_model/entities.h"

namespace Corvane {

class EnemiesConfig;
class StagesConfig;

/// Sends out the carriers of the current wave, once. They share one list of the spawn points that are still free.
class HandleSpawnWaveRequestSystem final : public GameReactiveSystem {
public:
    explicit HandleSpawnWaveRequestSystem(Contexts& contexts);

    void Inject(Container& container) override;

private:
    bool Filter(GameEntity* entity) const override { return entity->isSpawnWaveRequest(); }
    void Execute(std::span<GameEntity* const> requests) override;
    void CreateCarrier(const GameEntity& wave);

    EnemiesConfig* _enemiesConfig = nullptr;
    std::shared_ptr<std::vector<Vector3>> _freePoints = std::make_shared<std::vector<Vector3>>();
    EntityRef _releasedWave;
};

/// Flies each carrier from stop to stop, dropping a spawn indicator at each, and away when its wave is all dropped.
/// The legs are tweens of the view, so the stops happen between ticks.
class EndUFOMovementSystem final : public GameReactiveSystem, public Object {
public:
    explicit EndUFOMovementSystem(Contexts& contexts)
        : GameReactiveSystem(contexts, GameMatcher::AllOf(GameMatcher::UFO, GameMatcher::Transform)) {}

    void Inject(Container& container) override;

private:
    bool Filter(GameEntity* entity) const override { return entity->isUFO(); }
    void Execute(std::span<GameEntity* const> carriers) override;

    /// The duration and the longest wait before it are shares of the spawn delay.
    Tween Fly(GameEntity& carrier, const Vector3& target, float duration, float longestWait);
    void Arrive(GameEntity& carrier);
    void DropNextEnemy(GameEntity& wave, const Vector3& point) const;

    EnemiesConfig* _enemiesConfig = nullptr;
    StagesConfig* _stagesConfig = nullptr;
};

/// Destroys the entity at once. Its view, which is not pooled, shrinks away.
void RemoveCarrier(GameEntity& carrier);

}  // namespace Corvane
