/*
 * Reports the start, completion and failure of stages to analytics, and keeps the highest level
 * played and the last level with a claimed reward in the save store. The first-time flag on the
 * stage entity ties the systems together: it is set when the level is above the stored highest,
 * sent with the events, and cleared by a failure.
 */
#include "gameplay/stages/stage_record_systems.h"

#include "common/storage/storage_service.h"
#include "engine/injection/container.h"
#include "gameplay/saving/save_keys.h"
#include "gameplay/stages/stage_info.h"
#include "services/analytics/analytics_service.h"

namespace Corvane {

void StageRecordSystem::Inject(Container& container) { container.Fill(_analyticsService, _storageService); }

bool StageRecordSystem::IsAboveHighestPlayedLevel(const GameEntity& stage) const {
    // The comparison is strict: with 4 stored, level 5 is new, and once 5 is stored it no longer
    // is.
    return _storageService->GetInt(SaveKeys::highestPlayedLevel) < stage.level().value;
}

void LogStageStartedAnalyticsSystem::OnChanged(GameEntity& stage) {
    // The state also changes when a stage fails or finishes, and neither is a start.
    if (stage.stageState().value != StageState::GoingOn) return;
    _analyticsService->LogStageStartedEvent(stage.level().value, stage.isIsFirstTimePlayed());
}

void LogStageRoomStartedAnalyticsSystem::OnChanged(GameEntity& stage) {
    if (stage.stageState().value != StageState::GoingOn) return;
    _analyticsService->LogStageRoomStartedEvent(stage.level().value, CurrentRoomNumber(stage),
                                                stage.isIsFirstTimePlayed());
}

void LogStageCompleteAnalyticsSystem::OnChanged(GameEntity& stage) {
    // The level goes up only later in the tick, so this is still the level that was completed.
    _analyticsService->LogStageSuccededEvent(stage.level().value, 1, stage.isIsFirstTimePlayed());
}

void LogStageFailedAnalyticsSystem::OnChanged(GameEntity& stage) {
    if (stage.stageState().value != StageState::Failed) return;
    // Without the casts the integer division would give 0 for 3 of 10 rooms instead of 0.3.
    const float completionRate =
        static_cast<float>(stage.roomsCompleted().value) / static_cast<float>(stage.roomsToComplete().value);
    _analyticsService->LogStageFailedEvent(stage.level().value, completionRate, stage.isIsFirstTimePlayed());
    // Cleared only after the event has read it, so the first failure is still sent as a first play
    // and the next try is not.
    stage.setIsFirstTimePlayed(false);
}

void SetFirstTimePlayedStageLevelSystem::OnChanged(GameEntity& stage) {
    if (IsAboveHighestPlayedLevel(stage)) stage.setIsFirstTimePlayed(true);
}

void SaveHighestPlayedStageLevelSystem::OnChanged(GameEntity& stage) {
    if (IsAboveHighestPlayedLevel(stage)) _storageService->SetInt(SaveKeys::highestPlayedLevel, stage.level().value);
}

void InitLastRewardClaimedStageLevelSystem::Inject(Container& container) { container.Fill(_storageService); }

void InitLastRewardClaimedStageLevelSystem::Initialize() {
    _contexts.game.SetLastRewardClaimedStageLevel(_storageService->GetInt(SaveKeys::lastRewardClaimedStageLevel));
}

void SaveLastRewardClaimedStageLevelSystem::Inject(Container& container) { container.Fill(_storageService); }

void SaveLastRewardClaimedStageLevelSystem::Execute(std::span<GameEntity* const> entities) {
    _storageService->SetInt(SaveKeys::lastRewardClaimedStageLevel,
                            entities.front()->lastRewardClaimedStageLevel().value);
    // The save is requested once the new value is in the store.
    _contexts.game.setSaveRequest(true);
}

}  // namespace Corvane
