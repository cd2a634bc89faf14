/*
 * Wears the game down over long runs: random input, stage after stage, processes killed while
 * saving, a data folder that cannot be written and content files with damage in them. An
 * environment variable chooses between short and long forms of the loops. SoakTest supplies
 * WinStage, which lets a bot play and checks the positions of the robots at each poll. The leak
 * test compares counts with a baseline taken in an early stage, and the kill test compares saves
 * across a pipe between parent and child.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <functional>
#include <thread>

#include "app/register_types.h"
#include "common/storage/storage_service.h"
#include "engine/core/files.h"
#include "game_core/map/room_grid.h"
#include "game_support/game_test.h"
#include "playtest/bot/bot.h"
#include "playtest/monkey.h"

namespace Corvane::Testing {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::HasSubstr;

/// scripts/soak asks for the long forms.
template <class T>
T ShortOrLong(T shortForm, T longForm) {
    // Just the presence of the variable counts, so setting it to 0 still asks for the long form.
    // It is also read while the parameterized tests are registered, so it has to be set before the
    // program starts.
    return std::getenv("BOLTYARD_SOAK") ? longForm : shortForm;
}

class SoakTest : public GameTest {
protected:
    // The win is seen by the level rising above the one noted at the start. A failed position
    // check ends the play early through HasFailure. The ASSERT leaves this function alone, so a
    // caller that must stop as well wraps the call in ASSERT_NO_FATAL_FAILURE.
    void WinStage(Playtest::Bot& bot) {
        const int level = stage().level().value;
        const auto isWon = [&] {
            ExpectRobotsInTheRoom();
            return stage().level().value > level || HasFailure();
        };
        ASSERT_TRUE(bot.PlayUntil(isWon, 20 * 60)) << "stage " << level;
    }

private:
    void ExpectRobotsInTheRoom() {
        // Without a loaded map there is no room to measure against.
        if (!game().hasLoadedMapName()) return;
        const bool isNewRoom = !_room;
        if (isNewRoom) _room = Scenes::Find<RoomGrid>();
        // The player is placed in the tick after the room is read.
        if (isNewRoom || !_room) return;
        for (const GameEntity* robot :
             game().GetGroup(GameMatcher::AllOf(GameMatcher::Health, GameMatcher::Position))) {
            const Vector3 at = robot->position().value;
            // The bounds are flat and are tested with x and z; the height has merely to be finite.
            EXPECT_TRUE(std::isfinite(at.y) && _room->bounds().Contains({at.x, at.z}))
                << robot->ToString() << " at " << at.x << ", " << at.y << ", " << at.z;
        }
    }

    // Kept between calls: while it is empty, the next call looks the room up and leaves the checks
    // to the call after that.
    Ref<RoomGrid> _room;
};

class MonkeySoakTest : public SoakTest, public testing::WithParamInterface<std::tuple<std::string, int>> {};

TEST_P(MonkeySoakTest, NothingBreaksAndTheStageCanStillBeWon) {
    const auto& [variant, seed] = GetParam();
    Boot({}, {.seed = static_cast<std::uint64_t>(seed)});
    // Half of the runs have something to sell and to spend, and live long enough to get somewhere.
    driver().RunCommand("AddCoins 3000");
    if (seed % 2 == 1) driver().RunCommand("GetAllItems");
    // Picked before the restart so that the stage is played under this variant; the coins added
    // above come through the restart.
    driver().RunCommand("PickABTestGroup " + variant);
    driver().RunCommand("RestartGame");

    Playtest::Bot bot(driver());
    Playtest::Monkey monkey(driver(), seed);
    for (int round = 0; round < ShortOrLong(2, 10); ++round) {
        monkey.Run(2500);
        if (seed % 2 == 1) bot.Play(700);
    }
    // The steps below need a running game, so a quit caused by the monkey ends the test here.
    ASSERT_FALSE(driver().hasQuit());
    // The monkey may have spent the first coins, so the bot gets fresh ones for the stage it has
    // to win.
    driver().RunCommand("AddCoins 3000");
    WinStage(bot);
}

// The end of a Range is left out: the short form runs seed 1 for the four variants, the long form
// seeds 1 to 10, which makes 40 runs.
INSTANTIATE_TEST_SUITE_P(Variants, MonkeySoakTest,
                         testing::Combine(testing::Values("DefaultConfiguration", "Sling", "AttackButton",
                                                          "SlowMotion"),
                                          testing::Range(1, ShortOrLong(2, 11))));

// The first two numbers of statm are the total and the resident size, both in pages. Where the
// file cannot be read the result stays 0, and the caller then skips its memory check.
long ResidentPages() {
    long size = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> size >> resident;
    return resident;
}

/// Without the lists of items and the markers of the coming stage's rooms, which both grow, on every screen that
/// shows them.
int RunningBehaviours() {
    const auto grows = [](const Behaviour* behaviour) {
        // Climbs to the root, so a behaviour at any depth below such an object is left out.
        for (const SceneObject* object = &behaviour->object(); object; object = object->parent()) {
            if (object->name() == "Rows" || object->name() == "Markers") return true;
        }
        return false;
    };
    return static_cast<int>(std::ranges::count_if(Scenes::FindAll<Behaviour>(), std::not_fn(grows)));
}

TEST_F(SoakTest, StageAfterStageLeavesNothingBehind) {
    Boot();
    Playtest::Bot bot(driver());
    // Items are entities as well and grow with each chest, so they are taken off before comparing.
    const auto entitiesButItems = [] { return game().count() - static_cast<int>(player().equipment().items.size()); };
    int entities = 0, behaviours = 0;
    long pages = 0;
    for (int level = 1; level <= ShortOrLong(4, 30); ++level) {
        // Grows with the square of the stage: 40 coins for the first, 640 for the fourth, 36000
        // for the thirtieth.
        driver().RunCommand(fmt::format("AddCoins {}", 40 * level * level));
        ASSERT_NO_FATAL_FAILURE(WinStage(bot));
        Tick(300);
        if (level == 1) std::tie(entities, behaviours) = std::pair(entitiesButItems(), RunningBehaviours());
        // Each kind of enemy, shot and weapon gets a pool when it first comes, and the last kind comes in stage 6.
        if (level == 6) behaviours = RunningBehaviours();
        // The short form ends at stage 4, leaves this at 0 and so returns before the memory check.
        if (level == 5) pages = ResidentPages();
        EXPECT_EQ(entitiesButItems(), entities) << "after stage " << level;
        // The equipped items differ in their stars and their moving parts.
        EXPECT_NEAR(RunningBehaviours(), behaviours, 30) << "after stage " << level;
        // The captured log is the test's own.
        app().log().Take(LogLevel::Info);
    }
    if (pages == 0) return;
    EXPECT_LT(ResidentPages(), pages * 1.1);
    fmt::print("Resident pages after stage 5: {}, at the end: {}\n", pages, ResidentPages());
}

TEST_F(SoakTest, AKilledProcessLosesNoFinishedSave) {
    const TemporaryFolder data;
    // A killed child leaves its own temporary folders behind; they go with this one.
    const TemporaryFolder scratch;
    RandomStream random;
    for (int round = 0; round < ShortOrLong(8, 200); ++round) {
        // The child reports through this pipe the number of coins in each save that SaveImmiediate
        // has finished.
        int channel[2];
        ASSERT_EQ(pipe(channel), 0);
        const pid_t child = fork();
        if (child == 0) {
            setenv("TMPDIR", scratch.path().c_str(), 1);
            Boot({}, {data.path()});
            // Saves 0, 4, 8 and so on are immediate and reported; those between use Save and are
            // not, so the kill can also land among them.
            for (int save = 0; !HasFailure(); ++save) {
                driver().RunCommand("AddCoins 1");
                if (save % 4 != 0) {
                    Resolve<IStorageService>().Save();
                    continue;
                }
                Resolve<IStorageService>().SaveImmiediate();
                if (write(channel[1], &player().coins().value, sizeof(int)) < 0) break;
            }
            // Leaves without running destructors or the rest of the test program, which would
            // otherwise remove folders the parent still uses.
            _exit(1);
        }
        // With this end still open in the parent, the reading loop below would never see the end
        // of the pipe and would hang.
        close(channel[1]);
        int saved = 0;
        // Waits for the first finished save, so there is a number to compare with before the child
        // is killed.
        ASSERT_GT(read(channel[0], &saved, sizeof saved), 0);
        // A random wait of up to 20 milliseconds spreads the kills over different moments of
        // saving.
        std::this_thread::sleep_for(std::chrono::microseconds(random.Range(0, 20000)));
        kill(child, SIGKILL);
        // Once the child is gone, the loop below empties the pipe and leaves the last reported
        // number in saved.
        waitpid(child, nullptr, 0);
        while (read(channel[0], &saved, sizeof saved) > 0) continue;
        close(channel[0]);

        Boot({}, {data.path()});
        // More than the reported number is fine, as a save may finish without its report being
        // sent before the kill.
        ASSERT_GE(player().coins().value, saved);
        Shutdown();
    }
}

TEST_F(SoakTest, ADataFolderThatCannotBeWrittenIsReportedAndTheGameGoesOn) {
    const TemporaryFolder parent;
    // A plain file stands where a folder would be needed, so the data folder below it cannot be
    // created.
    std::ofstream(parent.path() / "file") << "in the way";
    Boot({}, {parent.path() / "file" / "data"});
    Playtest::Bot bot(driver());
    WinStage(bot);
    app().Quit();
    EXPECT_THAT(app().log().TakeErrors(), Contains(HasSubstr("file/data")));
}

/// The texts of a file with one value of the wrong kind, for its values in turn or for a few of them.
std::vector<std::string> WithWrongValues(const std::string& text) {
    Json json = Json::parse(text);
    const Json leaves = json.flatten();
    // With 40 leaves the short form has a stride of 40 and damages the last leaf alone; the long
    // form has a stride of 6 and damages six of them.
    const std::size_t stride = ShortOrLong<std::size_t>(leaves.size(), leaves.size() / 8 + 1);
    std::vector<std::string> texts;
    std::size_t index = 0;
    for (const auto& [path, leaf] : leaves.items()) {
        if (++index % stride != 0) continue;
        Json& value = json[Json::json_pointer(path)];
        // A boolean becomes a string and anything else becomes true, so the new value always has
        // another type than the old one.
        const Json original = std::exchange(value, value.is_boolean() ? Json("yes") : Json(true));
        texts.push_back(json.dump());
        // Put back so that the next text again has a single wrong value.
        value = original;
    }
    return texts;
}

class DamagedContentSoakTest : public testing::TestWithParam<int> {
public:
    // Both the number of test parameters and the step through the files. In the long form share 2
    // takes files 2, 10, 18 and so on; the short form steps by 24 and takes 2, 26, 50.
    static constexpr int shares = 8;
};

TEST_P(DamagedContentSoakTest, TheErrorNamesTheFile) {
    std::vector<fs::path> files;
    for (const auto& file : fs::recursive_directory_iterator(DefaultContentFolder())) {
        if (file.path().extension() == ".json") files.push_back(file);
    }
    // Directory order is unspecified. Sorting gives the shares the same list even in separate
    // processes, so that none of them overlap.
    std::ranges::sort(files);

    for (std::size_t i = GetParam(); i < files.size(); i += shares * ShortOrLong(3, 1)) {
        const std::string name = files[i].filename();
        const std::string text = Files::Read(files[i]);
        std::vector<std::string> damaged = WithWrongValues(text);
        // Half of the text is a file cut off in the middle, which fails in parsing and not at a
        // value.
        damaged.push_back(text.substr(0, text.size() / 2));
        for (const std::string& each : damaged) {
            const auto load = [&] { TestApp({{{name, each}}, RegisterGameTypes, {DefaultContentFolder()}}); };
            EXPECT_THAT(load, testing::ThrowsMessage<ContentError>(HasSubstr(name))) << each.substr(0, 600);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shares, DamagedContentSoakTest, testing::Range(0, DamagedContentSoakTest::shares));

}  // namespace
}  // namespace Corvane::Testing
