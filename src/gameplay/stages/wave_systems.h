#pragma once

#include "engine/scene/behaviour.h"
#include "gameplay/stages/stage_info_system.h"
#include "gameplay/stages/stages_config.h"

namespace Corvane {

/// Takes the current wave, if there is one, off the stage and out of the game.
void DiscardCurrentWave(GameEntity& stageInfo);

/// Prepares the waves of a room that has been loaded.
class ResetWavesSystem final : public GameReactiveSystem {
public:
    explicit ResetWavesSystem(Contexts& contexts) : GameReactiveSystem(contexts, GameMatcher::LoadedMapName) {}

    void Inject(Container& container) override { container.Fill(_stagesConfig); }

private:
    bool Filter(GameEntity* entity) const override { return entity->hasLoadedMapName(); }
    void Execute(std::span<GameEntity* const> entities) override;

    StagesConfig* _stagesConfig = nullptr;
};

/// Puts a new wave in the place of the current one whenever the wave number is set.
class StartWaveSystem final : public StageInfoSystem {
public:
    explicit StartWaveSystem(Contexts& contexts) : StageInfoSystem(contexts, GameMatcher::WaveNumber) {}

    void Inject(Container& container) override { container.Fill(_stagesConfig); }

private:
    void OnChanged(GameEntity& stage) override;

    StagesConfig* _stagesConfig = nullptr;
};

/// Completes a wave when none of its enemies is alive, announced by an indicator or still on a carrier.
class FinishWaveSystem final : public GameReactiveSystem {
public:
    explicit FinishWaveSystem(Contexts& contexts);

private:
    bool Filter(GameEntity* entity) const override { return entity->isWave() && entity->hasSpawnedEnemies(); }
    void Execute(std::span<GameEntity* const> waves) override;

    GameGroup& _standingIndicators;
};

/// Runs with the waves that have just been completed.
class CompletedWavesSystem : public GameReactiveSystem {
public:
    explicit CompletedWavesSystem(Contexts& contexts)
        : GameReactiveSystem(contexts, GameMatcher::AllOf(GameMatcher::Wave, GameMatcher::Completed)) {}

private:
    bool Filter(GameEntity* entity) const override {
        return entity->isWave() && entity->isCompleted() && !entity->isDestroy();
    }
};

class IncreaseWavesCompletedSystem final : public CompletedWavesSystem {
    using CompletedWavesSystem::CompletedWavesSystem;
    void Execute(std::span<GameEntity* const> waves) override;
};

class IncreaseStageWaveNumberSystem final : public CompletedWavesSystem {
    using CompletedWavesSystem::CompletedWavesSystem;
    void Execute(std::span<GameEntity* const> waves) override;
};

/// A behaviour without any effect, which scenes may carry.
class SetWaveNumberSystem : public Behaviour {};

}  // namespace Corvane
