/*
 * Takes the waves of a room from reset to end. ResetWavesSystem puts the stage's wave number to 1,
 * StartWaveSystem makes a wave entity for the number, and FinishWaveSystem marks that entity
 * completed. The last two systems then raise the count of completed waves and, while waves remain,
 * the number.
 */
#include "gameplay/stages/wave_systems.h"

namespace Corvane {

void DiscardCurrentWave(GameEntity& stageInfo) {
    if (!stageInfo.hasCurrentWave()) return;
    stageInfo.currentWave().value->setDestroy(true);
    stageInfo.RemoveCurrentWave();
}

void ResetWavesSystem::Execute(std::span<GameEntity* const> /*entities*/) {
    GameEntity& stage = *_contexts.game.stageInfoEntity();
    // Replaced only when it differs, because each replacement wakes the systems that watch the
    // state, and LogStageStartedAnalyticsSystem would report another start.
    if (stage.stageState().value != StageState::GoingOn) stage.ReplaceStageState(StageState::GoingOn);
    stage.ReplaceWavesToComplete(_stagesConfig->GetCurrentRoom(stage).waveCount());
    stage.ReplaceWavesCompleted(0);
    stage.ReplaceWaveNumber(1);
}

void StartWaveSystem::OnChanged(GameEntity& stage) {
    const int number = stage.waveNumber().value;
    // A number past the room's last wave starts nothing and leaves the current wave in place.
    if (_stagesConfig->GetCurrentRoom(stage).waveCount() < number) return;
    DiscardCurrentWave(stage);
    GameEntity* wave = _contexts.game.CreateEntity();
    wave->setWave(true);
    wave->AddWaveNumber(number);
    stage.AddCurrentWave(wave);
}

FinishWaveSystem::FinishWaveSystem(Contexts& contexts)
    : GameReactiveSystem(contexts, GameMatcher::AllOf(GameMatcher::Wave, GameMatcher::SpawnedEnemies)),
      _standingIndicators(
          contexts.game.GetGroup(GameMatcher::AllOf(GameMatcher::SpawnIndicator).NoneOf(GameMatcher::Destroy))) {}

void FinishWaveSystem::Execute(std::span<GameEntity* const> waves) {
    // While an indicator stands, no wave ends, even one with no enemies left.
    if (_standingIndicators.count() > 0) return;
    for (GameEntity* wave : waves) {
        const bool isAllDropped = !wave->hasEnemiesToSpawn() || wave->enemiesToSpawn().value.empty();
        if (isAllDropped && wave->spawnedEnemies().value.empty()) wave->setCompleted(true);
    }
}

void IncreaseWavesCompletedSystem::Execute(std::span<GameEntity* const> waves) {
    GameEntity& stage = *_contexts.game.stageInfoEntity();
    stage.ReplaceWavesCompleted(stage.wavesCompleted().value + static_cast<int>(waves.size()));
}

void IncreaseStageWaveNumberSystem::Execute(std::span<GameEntity* const> /*waves*/) {
    GameEntity& stage = *_contexts.game.stageInfoEntity();
    const int number = stage.waveNumber().value;
    // With 3 waves, 2 becomes 3 and 3 stays, so the last wave starts no other.
    if (number < stage.wavesToComplete().value) stage.ReplaceWaveNumber(number + 1);
}

}  // namespace Corvane
