/*
 * Declares the systems that watch the stage-info entity and pass what they see to analytics or the
 * save store. A system derived from StageRecordSystem picks the component that wakes it and says
 * in OnChanged what to do, while the base supplies the services and the comparison with the stored
 * level. The last two systems stand apart because they handle the claimed reward level, which is
 * set through the game context: one loads it, the other stores it after a change.
 */
#pragma once

#include "common/names.h"
#include "gameplay/stages/stage_info_system.h"

namespace Corvane {

namespace Common {
class AnalyticsService;
class IStorageService;
}  // namespace Common

/// A StageInfoSystem that reports to analytics or keeps a record in the save store.
class StageRecordSystem : public StageInfoSystem {
public:
    // Must run before the first OnChanged, which uses the services without a null check.
    void Inject(Container& container) override;

protected:
    using StageInfoSystem::StageInfoSystem;

    bool IsAboveHighestPlayedLevel(const GameEntity& stage) const;

    AnalyticsService* _analyticsService = nullptr;
    IStorageService* _storageService = nullptr;
};

// A new try counts as a start too, since ResetWavesSystem turns a failed stage back to one that is
// going on.
class LogStageStartedAnalyticsSystem final : public StageRecordSystem {
public:
    explicit LogStageStartedAnalyticsSystem(Contexts& contexts)
        : StageRecordSystem(contexts, GameMatcher::StageState) {}

private:
    void OnChanged(GameEntity& stage) override;
};

class LogStageRoomStartedAnalyticsSystem final : public StageRecordSystem {
public:
    explicit LogStageRoomStartedAnalyticsSystem(Contexts& contexts)
        : StageRecordSystem(contexts, GameMatcher::RoomsCompleted) {}

private:
    void OnChanged(GameEntity& stage) override;
};

// Woken by the finish command and not by the state, so it needs no check of the state.
class LogStageCompleteAnalyticsSystem final : public StageRecordSystem {
public:
    explicit LogStageCompleteAnalyticsSystem(Contexts& contexts)
        : StageRecordSystem(contexts, GameMatcher::FinishStageCommand) {}

private:
    void OnChanged(GameEntity& stage) override;
};

/// Also ends the stage's first time.
class LogStageFailedAnalyticsSystem final : public StageRecordSystem {
public:
    explicit LogStageFailedAnalyticsSystem(Contexts& contexts) : StageRecordSystem(contexts, GameMatcher::StageState) {}

private:
    void OnChanged(GameEntity& stage) override;
};

// Must run before SaveHighestPlayedStageLevelSystem. Once that has stored the level, the level is
// no longer above the record and the flag would stay unset.
class SetFirstTimePlayedStageLevelSystem final : public StageRecordSystem {
public:
    explicit SetFirstTimePlayedStageLevelSystem(Contexts& contexts) : StageRecordSystem(contexts, GameMatcher::Level) {}

private:
    void OnChanged(GameEntity& stage) override;
};

// The record only grows here: a level equal to or below the stored one leaves it as it is.
class SaveHighestPlayedStageLevelSystem final : public StageRecordSystem {
public:
    explicit SaveHighestPlayedStageLevelSystem(Contexts& contexts) : StageRecordSystem(contexts, GameMatcher::Level) {}

private:
    void OnChanged(GameEntity& stage) override;
};

class InitLastRewardClaimedStageLevelSystem final : public InitializeSystem {
public:
    explicit InitLastRewardClaimedStageLevelSystem(Contexts& contexts) : _contexts(contexts) {}

    void Inject(Container& container) override;
    void Initialize() override;

private:
    Contexts& _contexts;
    IStorageService* _storageService = nullptr;
};

class SaveLastRewardClaimedStageLevelSystem final : public GameReactiveSystem {
public:
    explicit SaveLastRewardClaimedStageLevelSystem(Contexts& contexts)
        : GameReactiveSystem(contexts, GameMatcher::LastRewardClaimedStageLevel) {}

    void Inject(Container& container) override;

private:
    // The component may be removed between the change and this run, and Execute reads it without
    // asking.
    bool Filter(GameEntity* entity) const override { return entity->hasLastRewardClaimedStageLevel(); }
    void Execute(std::span<GameEntity* const> entities) override;

    IStorageService* _storageService = nullptr;
};

}  // namespace Corvane
