/*
 * Runs a stage from its setup to a win or a loss, with all its progress kept on one stage-info
 * entity. Once the room's waves are done, the player's contact with the exit completes the room,
 * and completing the last one raises a finish command. The command becomes a finished state, which
 * sends the game back to pre-gameplay, and a completed mark, which raises the level. The player's
 * death sets the failed state instead. The systems hand work on through components, so the order
 * in which StagesSystem adds them decides what each one sees within a tick.
 */
#include "gameplay/stages/stages_system.h"

#include "common/storage/storage_service.h"
#include "engine/core/time.h"
#include "game_core/loop/group_system.h"
#include "game_core/state/game_state.h"
#include "gameplay/enemies/enemies_system.h"
#include "gameplay/enemies/wave_generation.h"
#include "gameplay/saving/save_keys.h"
#include "gameplay/stages/stage_info.h"
#include "gameplay/stages/stage_record_systems.h"
#include "gameplay/stages/wave_systems.h"
#include "services/analytics/app_event_systems.h"

namespace Corvane {
namespace {

// Prepares the stage-info entity each time the game enters pre-gameplay, for a new stage as well
// as for another try.
class CreateStageInfoSystem final : public EnterGameStateSystem {
public:
    explicit CreateStageInfoSystem(Contexts& contexts) : EnterGameStateSystem(contexts, GameState::PreGameplay) {}

    void Inject(Container& container) override { container.Fill(_stagesConfig, _storageService); }

private:
    void OnEnter(GameState /*previous*/) override { InitStageInfo(); }

    void InitStageInfo() {
        GameContext& game = _contexts.game;
        // The stored level is read only when the entity is first made. On later runs the entity
        // keeps its level and its state, so a failed stage stays failed until ResetWavesSystem
        // sets it going again.
        if (!game.isStageInfo()) {
            game.setStageInfo(true);
            game.stageInfoEntity()->AddLevel(
                CheckedLevel(_storageService->GetInt(SaveKeys::stage, 1), SaveKeys::stage));
            game.stageInfoEntity()->AddStageState(StageState::GoingOn);
        }
        GameEntity& stage = *game.stageInfoEntity();
        // Taken anew for each run, because the level may have gone up since the last one.
        stage.ReplaceRoomsToComplete(_stagesConfig->levelsConfig->GetLevelConfig(stage.level().value).roomCount());
        stage.ReplaceTime(0);
        stage.ReplaceRoomsCompleted(0);

        // Play may begin before the first room stands, and must not release what is left of the last run.
        DiscardCurrentWave(stage);
        if (stage.hasWaveNumber()) stage.RemoveWaveNumber();
    }

    StagesConfig* _stagesConfig = nullptr;
    IStorageService* _storageService = nullptr;
};

class IncreaseStageTimeSystem final : public GroupSystem {
public:
    explicit IncreaseStageTimeSystem(Contexts& contexts)
        : GroupSystem(contexts, GameMatcher::AllOf(GameMatcher::StageInfo, GameMatcher::Time)) {}

    void Execute() override {
        // Unscaled time keeps counting while the time scale slows or stops the game.
        for (GameEntity* stage : _group) stage->ReplaceTime(stage->time().value + Time::unscaledDeltaTime());
    }
};

/// Runs with the contacts that the exit had in the last physics step.
class ExitContactsSystem : public GameReactiveSystem {
public:
    explicit ExitContactsSystem(Contexts& contexts) : GameReactiveSystem(contexts, GameMatcher::MapExitTrigger) {}

protected:
    bool IsPlayerAmong(std::span<GameEntity* const> contacts) const {
        return std::ranges::any_of(contacts, [this](const GameEntity* contact) {
            // A contact holds an id and not a pointer, so the lookup may find nothing; such a
            // contact does not count as the player.
            const GameEntity* triggerer = GetEntityWithId(_contexts.game, contact->mapExitTrigger().triggererId);
            return triggerer && triggerer->isPlayer();
        });
    }

private:
    bool Filter(GameEntity* entity) const override { return entity->hasMapExitTrigger(); }
};

/// Uses up every contact, and hides those with a closed exit from the systems after it. It runs before the waves of
/// this tick are counted, so it sees the room as it was at the contact.
class ScreenExitContactsSystem final : public ExitContactsSystem {
    using ExitContactsSystem::ExitContactsSystem;

    void Execute(std::span<GameEntity* const> contacts) override {
        const bool isExitOpen = IsStageGoingOn(_contexts.game) && AreWavesDone(_contexts.game);
        for (GameEntity* contact : contacts) {
            contact->setDestroy(true);
            // Without the component, the filters of CompleteRoomSystem and
            // CommandFinishStageSystem turn the contact away. When the exit is open the component
            // stays, so both still see the contact although it is already marked for destruction.
            if (!isExitOpen) contact->RemoveMapExitTrigger();
        }
    }
};

// Counts one room per run, however many contacts the player made with the exit.
class CompleteRoomSystem final : public ExitContactsSystem {
    using ExitContactsSystem::ExitContactsSystem;

    void Execute(std::span<GameEntity* const> contacts) override {
        if (!IsPlayerAmong(contacts)) return;
        GameEntity& stage = *_contexts.game.stageInfoEntity();
        stage.ReplaceRoomsCompleted(stage.roomsCompleted().value + 1);
        // Zero no longer equals the waves to complete, so the exit counts as closed again and a
        // contact in the next tick cannot complete a second room.
        stage.ReplaceWavesCompleted(0);
    }
};

class CommandFinishStageSystem final : public ExitContactsSystem {
    using ExitContactsSystem::ExitContactsSystem;

    void Execute(std::span<GameEntity* const> contacts) override {
        GameEntity& stage = *_contexts.game.stageInfoEntity();
        // Needs CompleteRoomSystem to have counted this contact's room already. With 5 rooms, the
        // contact that takes the count from 4 to 5 also raises the command.
        if (stage.roomsCompleted().value == stage.roomsToComplete().value && IsPlayerAmong(contacts)) {
            stage.setFinishStageCommand(true);
        }
    }
};

class FinishStageSystem final : public StageInfoSystem {
public:
    explicit FinishStageSystem(Contexts& contexts) : StageInfoSystem(contexts, GameMatcher::FinishStageCommand) {}

private:
    void OnChanged(GameEntity& stage) override {
        // Taken back at once, so that the next stage can raise it anew. The completed mark carries
        // the win on to IncreaseStageLevelSystem.
        stage.setFinishStageCommand(false);
        stage.setCompleted(true);
        stage.ReplaceStageState(StageState::Finished);
    }
};

class FailStageSystem final : public GameReactiveSystem {
public:
    explicit FailStageSystem(Contexts& contexts)
        : GameReactiveSystem(contexts, GameMatcher::AllOf(GameMatcher::Player, GameMatcher::Killed)) {}

private:
    // Both marks are checked again, since either may be gone by the time the system runs.
    bool Filter(GameEntity* entity) const override { return entity->isPlayer() && entity->isKilled(); }

    void Execute(std::span<GameEntity* const> /*entities*/) override {
        _contexts.game.stageInfoEntity()->ReplaceStageState(StageState::Failed);
    }
};

class GoToPregameplayOnStageFinished final : public EnterStageStateSystem {
public:
    explicit GoToPregameplayOnStageFinished(Contexts& contexts)
        : EnterStageStateSystem(contexts, StageState::Finished) {}

private:
    void OnEnter() override { ChangeGameState(_contexts.game, GameState::PreGameplay); }
};

class IncreaseStageLevelSystem final : public StageInfoSystem {
public:
    explicit IncreaseStageLevelSystem(Contexts& contexts) : StageInfoSystem(contexts, GameMatcher::Completed) {}

private:
    void OnChanged(GameEntity& stage) override {
        // Using up the mark makes one win raise the level once.
        stage.setCompleted(false);
        // Saturating keeps a level at the top of the int range from wrapping round to a negative
        // one.
        stage.ReplaceLevel(SaturatingAdd(stage.level().value, 1));
    }
};

}  // namespace

StagesSystem::StagesSystem(Contexts& contexts) {
    Add<CreateStageInfoSystem>(contexts);
    Add<InitLastRewardClaimedStageLevelSystem>(contexts);
    Add<ScreenExitContactsSystem>(contexts);
    Add<StartWaveSystem>(contexts);
    Add<GenerateWaveEnemiesToSpawnSystem>(contexts);
    Add<IncreaseStageTimeSystem>(contexts);
    Add<EnemiesSystem>(contexts);
    Add<FinishWaveSystem>(contexts);
    Add<IncreaseWavesCompletedSystem>(contexts);
    Add<CompleteRoomSystem>(contexts);
    Add<CommandFinishStageSystem>(contexts);
    Add<ResetWavesSystem>(contexts);
    Add<UpdateMaxLevelCompletedAmplitudeUserPropertySystem>(contexts);
    // Must come before FinishStageSystem, which takes back the command that wakes this system.
    Add<LogStageCompleteAnalyticsSystem>(contexts);
    Add<FinishStageSystem>(contexts);
    Add<FailStageSystem>(contexts);
    Add<LogStageFailedAnalyticsSystem>(contexts);
    Add<GoToPregameplayOnStageFinished>(contexts);
    // StartWaveSystem stands earlier in the list, so a wave number raised here starts its wave in
    // the next tick.
    Add<IncreaseStageWaveNumberSystem>(contexts);
    Add<IncreaseStageLevelSystem>(contexts);
    // From the raised level on, the order matters: first the flag is set against the old record,
    // then the record is saved, and then the start events read the flag.
    Add<SetFirstTimePlayedStageLevelSystem>(contexts);
    Add<SaveHighestPlayedStageLevelSystem>(contexts);
    Add<LogStageStartedAnalyticsSystem>(contexts);
    Add<LogStageRoomStartedAnalyticsSystem>(contexts);
    Add<SaveLastRewardClaimedStageLevelSystem>(contexts);
}

}  // namespace Corvane
