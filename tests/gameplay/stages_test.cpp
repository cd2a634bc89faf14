/*
 * Plays short made-up stages from boot to defeat or victory and checks how the stage's counters,
 * state, saved level and log lines follow. BootStage takes a list of rooms, each a list of waves;
 * a test then enters play and moves on with helpers that kill enemies, clear a room or leave it.
 * The order matters, since an exit contact counts only when the waves were already done. Several
 * tests repeat one event at successive ticks of a room load, to cover the moments at which old and
 * new rooms could mix.
 */
#include "common/storage/storage_service.h"
#include "game_core/state/game_state.h"
#include "game_support/stage_test.h"
#include "gameplay/saving/save_keys.h"
#include "gameplay/stages/stage_info.h"
#include "gameplay/stages/stages_config.h"

namespace Corvane::Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class StageFlowTest : public StageTest {
protected:
    // Makes the contact entity directly instead of walking anyone to the exit, so a test chooses
    // who touches it and in which tick.
    static void TouchExit(const GameEntity& triggerer) {
        game().CreateEntity()->AddMapExitTrigger(game().mapExitEntity()->id().value, triggerer.id().value);
    }

    void Die() {
        player().ReplaceHealth(0);
        Await([] { return stage().stageState().value == StageState::Failed; });
    }

    void Tap(const std::string& button) {
        Await([&] { return Playtest::TouchPointOf(button).has_value(); });
        driver().Tap(button);
    }
};

TEST_F(StageFlowTest, WavesAndRoomsFollowEachOtherAndTheWinIsKept) {
    BootStage({{WaveOf(3), WaveOf(1)}, {WaveOf(2)}});
    Tick(100);
    EXPECT_EQ(CountOf(GameMatcher::UFO), 0) << "nothing is released before play";

    Tap("PlayButton");
    AwaitEnemies(3);
    KillEnemies();
    Tick();
    // The first wave is still the current one here, though it is already counted as completed, so
    // its three kills can be read.
    EXPECT_EQ(CurrentWave(game())->enemiesKilled().value, 3);
    EXPECT_EQ(stage().wavesCompleted().value, 1);
    ClearRoom();
    LeaveRoom();
    EXPECT_EQ(stage().roomsCompleted().value, 1);
    AwaitEnemies(2);
    WinStage();

    EXPECT_EQ(game().gameState().current, GameState::PreGameplay);
    EXPECT_EQ(stage().stageState().value, StageState::GoingOn);
    EXPECT_EQ(stage().roomsCompleted().value, 0);
    EXPECT_TRUE(stage().isIsFirstTimePlayed());
    // The reboot shows what was stored. Level 2 comes back although nobody pressed play on it, and
    // it no longer counts as a first play.
    Reboot();
    EXPECT_EQ(stage().level().value, 2);
    EXPECT_EQ(Resolve<IStorageService>().GetInt(SaveKeys::highestPlayedLevel), 2);
    EXPECT_FALSE(stage().isIsFirstTimePlayed());
}

TEST_F(StageFlowTest, AnalyticsHearOfEachStartRoomDefeatAndWinOnce) {
    BootStage({{WaveOf(1)}, {WaveOf(1)}});
    EnterGameplay();
    ClearRoom();
    LeaveRoom();
    Die();
    Tap("RetryButton");
    Tap("PlayButton");
    WinStage();

    std::vector<std::string> events;
    for (const std::string& line : app().log().Take(LogLevel::Info)) {
        // The offset 11 is the length of "DummyEvent:", so each kept text begins at "Game".
        if (const auto at = line.find("DummyEvent:Game"); at != std::string::npos)
            events.push_back(line.substr(at + 11));
    }
    // The defeat ends in 0.5, one of two rooms done, and the win in 1. The exact list also rejects
    // a repeated event.
    EXPECT_THAT(events,
                ElementsAre("GameStarted:1", "GameStarted:1:1:True", "GameStarted:1:2:True", "GameFinished:1:False:0.5",
                            "GameStarted:1", "GameStarted:1:2:False", "GameFinished:1:True:1", "GameStarted:2"));
}

TEST_F(StageFlowTest, AWaveIsNotFinishedWhileAnIndicatorStands) {
    BootStage({{WaveOf(3)}});
    EnterGameplay();
    ClearRoom();
    EXPECT_EQ(CurrentWave(game())->enemiesKilled().value, 3);
    EXPECT_EQ(CountOf(GameMatcher::SpawnIndicator), 0);
}

TEST_F(StageFlowTest, AnEmptyWaveIsReportedAndCountsAsFinished) {
    BootStage({{WaveOf(0), WaveOf(1)}});
    EnterGameplay();
    // The first wave has nobody to send, so this enemy can only come from the second.
    AwaitEnemies(1);
    EXPECT_THAT(app().log().TakeErrors(), ElementsAre(HasSubstr("No enemies to spawn!")));
    EXPECT_EQ(stage().wavesCompleted().value, 1);
}

TEST_F(StageFlowTest, AnExitContactCountsOnlyIfTheWavesWereDoneWhenItHappened) {
    BootStage({{WaveOf(1)}});
    EnterGameplay();
    AwaitEnemies(1);
    KillEnemies();
    // The contact comes right after the kills, before a tick could mark the waves as done. It is
    // used up without effect, and is not honoured later either.
    TouchExit(player());
    Tick(5);
    EXPECT_TRUE(AreWavesDone(game()));
    EXPECT_EQ(stage().roomsCompleted().value, 0);
    EXPECT_EQ(CountOf(GameMatcher::MapExitTrigger), 0);
}

TEST_F(StageFlowTest, OfSeveralExitContactsInATickThePlayersCountsOnce) {
    BootStage({{WaveOf(1)}, {WaveOf(1)}});
    EnterGameplay();
    for (const int roomsCompleted : {1, 2}) {
        ClearRoom();
        // The first contact is not the player's, and the other two are. Together they must
        // complete one room, not two or three.
        for (const GameEntity* triggerer : {&stage(), &player(), &player()}) TouchExit(*triggerer);
        Tick();
        EXPECT_EQ(stage().roomsCompleted().value, roomsCompleted);
    }
    EXPECT_EQ(stage().level().value, 2);
}

TEST_F(StageFlowTest, RetryAfterADeathInMidWaveStartsAgainInAnEmptyRoom) {
    BootStage({{WaveOf(1)}, {WaveOf(40)}});
    EnterGameplay();
    ClearRoom();
    LeaveRoom();
    AwaitEnemies(2);
    Die();
    EXPECT_FALSE(stage().isIsFirstTimePlayed());
    // Spawning goes on after the defeat. This waits until an indicator stands while the button is
    // up, so that the retry has something to sweep away.
    Await([] { return Playtest::TouchPointOf("RetryButton") && CountOf(GameMatcher::SpawnIndicator) > 0; });
    ASSERT_GT(CountOf(GameMatcher::UFO), 0);
    Tap("RetryButton");
    Tick(100);

    EXPECT_EQ(CountOf(GameMatcher::AnyOf(GameMatcher::Enemy, GameMatcher::UFO, GameMatcher::SpawnIndicator)), 0);
    EXPECT_EQ(player().health().value, player().maxHealth().value);
    EXPECT_EQ(stage().level().value, 1);
    EXPECT_EQ(stage().roomsCompleted().value, 0);
    Tap("PlayButton");
    ClearRoom();
    EXPECT_EQ(CurrentWave(game())->enemiesKilled().value, 1);
}

TEST_F(StageFlowTest, PlayAtAnyMomentOfTheRoomLoadReleasesOnlyTheNewWave) {
    BootStage({{WaveOf(5), WaveOf(5)}});
    EnterGameplay();
    for (int ticks = 1; ticks < 10; ++ticks) {
        SCOPED_TRACE(ticks);
        ChangeGameState(game(), GameState::PreGameplay);
        Tick(ticks);
        EnterGameplay();
        Tick(10);
        // Anything left of the interrupted wave would add to the two UFOs, and a list shorter than
        // five would mean the new wave had already lost enemies.
        EXPECT_EQ(CountOf(GameMatcher::UFO), 2);
        EXPECT_EQ(CurrentWave(game())->enemiesToSpawn().value.size(), 5u);
        AwaitEnemies(1);
    }
    WinStage();
}

TEST_F(StageFlowTest, ADeathAtAnyMomentOfTheRoomLoadLeavesAStageThatCanBeWon) {
    BootStage({{WaveOf(1)}, {WaveOf(1)}});
    for (int ticks = 0; ticks < 8; ++ticks) {
        SCOPED_TRACE(ticks);
        EnterGameplay();
        ClearRoom();
        TouchExit(player());
        Tick(ticks);
        player().ReplaceHealth(0);
        Tick(20);
        // Depending on the tick, the death either fails the stage or is overtaken by the room
        // load, so the retry is conditional.
        if (stage().stageState().value == StageState::Failed) {
            Tap("RetryButton");
            Tap("PlayButton");
        }
        ASSERT_FALSE(player().isKilled());
        WinStage();
    }
}

TEST_F(StageFlowTest, StandingStillLosesTheGamesFirstStage) {
    Boot();
    Tap("PlayButton");
    EXPECT_TRUE(app().RunUntil([] { return stage().stageState().value == StageState::Failed; }, 120));
}

TEST_F(StageFlowTest, DifficultyStepsAlongTheCurveAroundTheMiddleRoom) {
    const std::vector<std::string> room{WaveOf(1)};
    BootStage({room, room, room, room}, {{"+StagesConfig.json", R"({"stageWavesMinMaxDifficultyDifference": 2,
        "difficultyFunction": {"type": "ExpForEnemyFunction"}})"}});
    const StagesConfig& config = Resolve<StagesConfig>();
    // The values fit steps of 0.5, a difference of 2 over four rooms, around room 2. Room 1 lies
    // one step below 2, and room 4 of level 30 two steps above 31.
    EXPECT_FLOAT_EQ(config.GetRoomDifficulty(1, 1), 1.5f);
    EXPECT_FLOAT_EQ(config.GetRoomDifficulty(1, 2), 2);
    EXPECT_FLOAT_EQ(config.GetRoomDifficulty(30, 4), 32) << "the last level repeats, and still gets harder";
}

}  // namespace
}  // namespace Corvane::Testing
