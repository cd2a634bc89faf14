/*
 * Exercises the shared game services: the event, list and text formatter by themselves, the others
 * inside a small app. CommonTest builds that app from a one-scene JSON file whose Services object
 * carries the behaviours a test asks for. A test then acts through static calls or through
 * components found on that object, moves the app on with RunFrames or RunFor, and checks what the
 * callbacks, sources or files show. Anything that needs the app has to come after Start, and data
 * the app still uses has to outlive it.
 */
#include <gmock/gmock.h>

#include "common/behaviours/component_cache.h"
#include "common/behaviours/pause_manager.h"
#include "common/logging/logger_parameters.h"
#include "common/pools/object_pool_manager.h"
#include "common/pools/pooled_particles.h"
#include "common/register_types.h"
#include "common/sound/sound_player.h"
#include "common/timing/async_helper.h"
#include "common/timing/timer.h"
#include "common/utilities/better_list.h"
#include "common/utilities/transform_extensions.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/files.h"
#include "engine/core/time.h"
#include "support/test_app.h"

namespace Corvane::Testing {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

// The app stays empty until Start, so a test picks its scene first and can also end the app early
// with app.reset().
class CommonTest : public testing::Test {
protected:
    void Start(const std::string& behaviours, ContentFiles files = {}) {
        // The behaviours text is pasted in as it is, so it has to be a complete JSON object, "{}"
        // when none are wanted. A Main.json passed in by the caller is overwritten here.
        files["Main.json"] = R"({"type": "Scene", "children": {"Services": {"behaviours": )" + behaviours + "}}}";
        app.emplace(TestAppOptions{.files = std::move(files), .registerTypes = RegisterCommonTypes});
        app->Load("Main");
    }

    std::optional<TestApp> app;
};

// Leave unsubscribes itself while the event is still walking its listeners. It goes through the
// event pointer, which must be set before the first Invoke.
struct Listener : Object {
    BetterEvent<int>* event = nullptr;
    std::vector<int> heard;

    void Hear(int value) { heard.push_back(value); }
    void Leave(int /*value*/) { event->Remove(this, &Listener::Leave); }
};

TEST(BetterEvent, ARemovalDuringTheWalkSkipsTheNextAndADeadOwnerIsDropped) {
    BetterEvent<int> event;
    Listener listener;
    listener.event = &event;
    auto doomed = std::make_unique<Listener>();
    event.Add(doomed.get(), &Listener::Hear);
    event.Add(&listener, &Listener::Leave);
    event.Add(&listener, &Listener::Hear);
    event.Add(&listener, &Listener::Hear);
    // The first subscriber is gone but its entry is still in the event, so Invoke has to notice
    // the dead owner instead of calling it.
    doomed.reset();

    // Leave removes itself, the entries behind it move up and the walk steps over the first Hear,
    // so 1 is heard once. The next call reaches both Hear entries and 2 is heard twice.
    event.Invoke(1);
    event.Invoke(2);
    // Takes out one of the two equal entries, not both, which is why 3 is still heard once.
    event.Remove(&listener, &Listener::Hear);
    event.Invoke(3);
    EXPECT_THAT(listener.heard, ElementsAre(1, 2, 2, 3));
}

TEST(BetterList, GrowsInsertsAndSorts) {
    BetterList<int> list;
    // The positions cycle through -1, 0 and 1, so an index below zero, even on the empty list,
    // must be accepted. As 17 and 40 share no factor, the values are 0 to 39, once each in mixed
    // order.
    for (int i = 0; i < 40; ++i) list.Insert(i % 3 - 1, i * 17 % 40);
    EXPECT_EQ(list.capacity(), 64);
    list.Sort([](int left, int right) { return left - right; });
    EXPECT_TRUE(std::ranges::is_sorted(list));
    EXPECT_TRUE(list.Remove(0));
    // With 0 and 39 gone the list holds 1 to 38, the 38 items counted next.
    EXPECT_EQ(list.Pop(), 39);
    EXPECT_EQ(list.ToArray().size(), 38u);

    // A walk sees what is added during it, though the buffer grows under it.
    std::vector<int> seen;
    // The items 1 to 9 each append one more, 101 to 109. None of those is below 10, so the walk
    // ends after 38 + 9 = 47 items.
    for (const int item : list) {
        seen.push_back(item);
        if (item < 10) list.Add(item + 100);
    }
    EXPECT_EQ(seen.size(), 47u);
    EXPECT_EQ(seen.back(), 109);
}

TEST(TextFormat, FillsPlacesByNumberAndPattern) {
    // The cases cover places out of order, zero padding with rounding (1.234 gives 001.23), and
    // -0.01 rounding to 0 without a minus sign. In the last one doubled braces become single,
    // while a place with no argument, a name and a lone brace stay as written.
    const std::pair<std::string, std::string> cases[] = {
        {FormatText("{1}/{0}", 100.0f, 37.5f), "37.5/100"},
        {FormatText("{0:000.00}|{1:000.00}", 1.234f, 1234.5), "001.23|1234.50"},
        {FormatText("{0:00}s {1:0.##} {2:0.#}", 5, 2.5f, -0.01), "05s 2.5 0"},
        {FormatText("{{{0}}} {1} {x} {", true), "{True} {1} {x} {"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

TEST_F(CommonTest, TheLoggerFiltersTagsAndAppendsToItsFileUntilTheQuit) {
    Start(R"({"LoggerParameters": {"logToFile": true, "tagFilter": ["Muted"]}})");
    // The name comes from the test host's wall clock at the start of the run.
    const auto file = app->host().dataFolder() / "Log_2030_01_15_12_00_00.txt";
    CvnLogger::Log("Net", "up");
    CvnLogger::LogError("Muted", "unheard");

    // An append that fails keeps its lines for the next.
    std::filesystem::create_directory(file);
    app->RunFor(1);
    std::filesystem::remove(file);
    app->RunFor(1);
    CvnLogger::LogWarning("late");
    // The line carries the time it was logged, 0.02, not the time of the later append that
    // succeeded. The warning is not there yet: it waits in memory until Quit writes it out.
    EXPECT_EQ(Files::Read(file), "Log  :000.02: [Net]up\n");
    app->Quit();
    EXPECT_EQ(Files::Read(file), "Log  :000.02: [Net]up\nWarn :002.02: late\n");
}

TEST_F(CommonTest, ManagersAreSingleAndAPauseEndsWithTheRun) {
    Start(R"({"PauseManager": {}})");
    // A Ref reads as null once its object is destroyed, which is how the test sees that the second
    // manager took its whole object with it.
    const Ref<SceneObject> second = &Scenes::Create("Second");
    second->Add<PauseManager>();
    app->RunFrames();
    EXPECT_FALSE(second);
    EXPECT_EQ(Timer::instance(), nullptr);
    EXPECT_THAT(app->log().TakeErrors(), ElementsAre(EndsWith("Did not find manager of type: Corvane.Common.Timer")));

    Time::setTimeScale(0.5f);
    PauseManager::SetPause(true);
    // Pausing twice must not replace the remembered scale of 0.5, and pauses are not counted: a
    // single SetPause(false) ends both.
    PauseManager::SetPause(true);
    PauseManager::SetPause(false);
    EXPECT_EQ(Time::timeScale(), 0.5f);

    PauseManager::SetPause(true);
    // The pause state is static, so without a reset it would carry over into the next run.
    app->Reboot();
    EXPECT_FALSE(PauseManager::isPaused());
}

TEST_F(CommonTest, TimersRunOnTheirClockAndCanBeAborted) {
    Start(R"({"Timer": {}})");
    std::string calls;
    // At scale 0 game time stands still while real time goes on, which tells the two clocks apart.
    Time::setTimeScale(0);
    const auto scaled = Timer::InvokeDelayed(
        1, [&] { calls += "scaled "; }, false);
    const auto real = Timer::InvokeDelayed(
        1, [&] { calls += "real "; }, true);
    EXPECT_TRUE(Timer::InvokeDelayed(
                    1, [&] { calls += "aborted "; }, true)
                    ->Abort());
    app->RunFor(2);
    // After two seconds the real-time call has run, so aborting it returns false. The scaled one
    // has not moved and needs the further second at scale 1.
    EXPECT_FALSE(scaled->isDone() || real->Abort());
    Time::setTimeScale(1);
    app->RunFor(1);
    EXPECT_EQ(calls, "real scaled ");
}

TEST_F(CommonTest, WithoutADelayARealTimeCallComesAtOnceAndAGameTimeOneInTheNextFrame) {
    Start(R"({"Timer": {}})");
    for (const auto& [timeScaleIndependent, isAtOnce] : {std::pair{true, true}, {false, false}}) {
        bool isCalled = false;
        const auto task = Timer::InvokeDelayed(
            0, [&] { isCalled = true; }, timeScaleIndependent);
        EXPECT_EQ(isCalled, isAtOnce) << timeScaleIndependent;
        EXPECT_EQ(task->isDone(), isAtOnce) << timeScaleIndependent;
        // The callback writes to this round's isCalled by reference, so the frame that may run it
        // has to come before the round ends.
        app->RunFrames();
        EXPECT_TRUE(isCalled) << timeScaleIndependent;
    }
}

TEST_F(CommonTest, AsyncHelperReportsOnceInOrderOfArrival) {
    Start(R"({"AsyncHelper": {}})");
    const auto after = [](float seconds, bool success) -> AsyncHelper::AsyncFunction {
        // The coroutine reads its captures from this closure, not from its own frame, so the
        // closure has to live until the wait is over.
        return [=](std::function<void(bool)> report) -> Routine {
            co_await WaitSeconds(seconds);
            report(success);
        };
    };
    const auto echo = [](std::function<void(float)> report, float seconds) -> Routine {
        co_await WaitSeconds(seconds);
        report(seconds);
    };
    std::vector<bool> reports;
    std::vector<float> results;
    const auto note = [&](bool success) { reports.push_back(success); };
    AsyncHelper::Series({after(1, true), after(3, true)}, note);
    // The functions of a Series run side by side. This one reports false at 2 seconds, when its
    // first failure arrives, and stays quiet about the failure at 5. The series above reports true
    // at 3, when its last success is in, hence false before true.
    AsyncHelper::Series({after(4, true), after(2, false), after(5, false)}, note);
    // Results are gathered as they arrive, not in input order: 1 finishes before 2.
    AsyncHelper::ForEach<float, float>({2, 1}, echo, [&](const std::vector<float>& all) { results = all; });
    app->RunFor(6);
    EXPECT_THAT(reports, ElementsAre(false, true));
    EXPECT_THAT(results, ElementsAre(1, 2));
}

TEST_F(CommonTest, PoolsPrewarmHandOutTheLongestWaitingAndTakeEffectsBack) {
    Start(
        R"({"ObjectPoolInstaller": {}, "InstallerList": {"installers": [{"type": "PrewarmInstaller", "config": {
              "type": "PrewarmConfig", "managerPrewarms": [{"prewarm": [{"template": "Spark", "count": 2}]}]}}]}})",
        {{"Spark.json", R"({"type": "Template", "behaviours": {"ParticleSystem": {}, "ParticleSystemPooled": {}}})"}});
    auto& pools = dynamic_cast<ObjectPoolManager&>(Scenes::container().Resolve<IObjectPoolService>());
    const Template& spark = AssetLibrary::Get<Template>("Spark");
    const ObjectPool& pool = pools.GetOrCreatePool(spark);
    // Nothing has been created here yet, so both objects come from the prewarm settings in the
    // scene.
    EXPECT_EQ(pool.count(), 2);

    SceneObject* taken[] = {&pools.Create(spark), &pools.Create(spark), &pools.Create(spark)};
    EXPECT_EQ(pool.highWaterMark(), 3);
    // Moved away from the pool on purpose, to show below that being handed out again puts it back
    // under the pool's object.
    taken[1]->SetParent(&app->Named("Services"));
    taken[0]->Get<ParticleSystemPooled>().Play(1);
    pools.Destroy(*taken[1]);
    pools.Destroy(*taken[2]);
    // The playing effect returns itself to the pool, after the two destroyed by hand. The order of
    // waiting is then 1, 2, 0, so the next Create hands out taken[1].
    app->RunFor(1);
    EXPECT_FALSE(taken[0]->isActive());

    SceneObject& again = pools.Create(spark, {1, 2, 3}, Yaw(90));
    EXPECT_EQ(&again, taken[1]);
    EXPECT_EQ(again.parent(), &pool.object());
    EXPECT_EQ(again.transform().position(), Vector3(1, 2, 3));

    const Ref<SceneObject> stranger = &Scenes::Create("Stranger");
    // An object that belongs to no pool is really destroyed, not kept for reuse.
    pools.Destroy(*stranger);
    app->RunFrames();
    EXPECT_FALSE(stranger);
}

TEST_F(CommonTest, TheComponentCacheRemembersAbsenceUntilToldOtherwise) {
    Start("{}");
    ComponentCache cache;
    SceneObject& object = app->Named("Services");
    EXPECT_EQ(cache.GetComponent<FadeParticles>(object), nullptr);
    FadeParticles& added = object.Add<FadeParticles>();
    // The earlier miss was stored as an answer, so adding the component changes nothing until
    // CacheComponent looks again.
    EXPECT_EQ(cache.GetComponent<FadeParticles>(object), nullptr);
    cache.CacheComponent<FadeParticles>(object);
    EXPECT_EQ(cache.GetComponent<FadeParticles>(object), &added);
}

TEST_F(CommonTest, TransformSearchesPreferNearChildrenThenEarlierBranches) {
    using namespace TransformExtensions;
    Start("{}");
    SceneObject& root = app->Named("Services");
    SceneObject& first = Scenes::Create("First", &root);
    SceneObject& second = Scenes::Create("Second", &root);
    Scenes::Create("x", &Scenes::Create("Deep", &first));
    Scenes::Create("x", &second);

    const Transform* found = FindRecursive(root.transform(), "x");
    ASSERT_NE(found, nullptr);
    // The hit lies deeper than /Services/Second/x, so the search is not level by level: it
    // finishes the whole first branch before it turns to the second.
    EXPECT_EQ(GetScenePath(*found), "/Services/First/Deep/x");
    EXPECT_EQ(GetScenePath(*FindRecursive(second.transform(), "x")), "/Services/Second/x");
    EXPECT_EQ(FindRecursive(root.transform(), "y"), nullptr);
    EXPECT_EQ(GetScenePath(root.transform()), "/Services");

    Scenes::Create("x", &root);
    // Created last, yet found first: the direct children of a node are checked before any branch
    // is entered.
    EXPECT_EQ(GetScenePath(*FindRecursive(root.transform(), "x")), "/Services/x");

    SiblingsSetAcitve(first.transform(), false);
    EXPECT_TRUE(first.isActive());
    EXPECT_FALSE(second.isActive());
}

TEST_F(CommonTest, SoundPlayersTakeSourcesInTurnFollowSlowMotionAndCrossfade) {
    const AudioClip tone(std::vector<std::int16_t>(audioSampleRate * 5, 1000));
    Start(R"({"AudioSource": {}, "SoundPlayerWithCrossfade": {"bufferSize": 3, "timeScaleDependency": 0.5}})");
    SoundPlayer& player = app->Named("Services").Get<SoundPlayer>();
    const auto& sources = player.audioList();

    player.PlayClip(&tone, 0.5f, true);
    // The turn moves on before it is used, so the first clip lands in sources[1] and sources[0]
    // stays unused. The 0.5 is not set on the source unchanged.
    EXPECT_NEAR(sources[1]->volume(), 0.316f, 1e-3f);
    Time::setTimeScale(0.2f);
    player.PlayClip(&tone, true);
    app->RunFor(1);
    EXPECT_FALSE(sources[0]->isPlaying());
    EXPECT_EQ(sources[1]->volume(), 0);
    EXPECT_EQ(sources[2]->volume(), 1);
    // Half dependency takes the pitch half of the way from 1 to the time scale: 1 - 0.5 * (1 -
    // 0.2) = 0.6.
    EXPECT_NEAR(sources[2]->pitch(), 0.6f, 1e-4f);
    // The app is a fixture member and would outlive the local clip its sources play, so it is
    // ended here first.
    app.reset();
}

TEST_F(CommonTest, ACrossfadingPlayerAskedForNoClipLeavesWhatPlaysAlone) {
    const AudioClip tone(std::vector<std::int16_t>(audioSampleRate * 5, 1000));
    Start(R"({"AudioSource": {}, "SoundPlayerWithCrossfade": {"bufferSize": 2}})");
    auto& player = app->Named("Services").Get<SoundPlayerWithCrossfade>();
    const auto& sources = player.audioList();
    const auto volumes = [&] { return std::vector{sources[0]->volume(), sources[1]->volume()}; };

    player.PlayClip(&tone, true);
    // With two sources the turn wraps round: the first clip is in sources[1], this one in
    // sources[0].
    player.PlayClip(&tone, true);
    app->RunFor(0.15);
    const std::vector<float> halfway = volumes();
    // Both checks make sure a fade is really under way, as otherwise the null clip would interrupt
    // nothing.
    ASSERT_GT(halfway[1], 0) << "the first clip is still fading";
    ASSERT_LT(halfway[1], 1);
    player.PlayClip(nullptr, true);
    app->RunFor(0.2);
    EXPECT_EQ(volumes(), (std::vector<float>{1, 0})) << "the fade that ran ends on time";

    // This time no fade is running. Had the null clip used up a turn, sources[1] would be next and
    // its volume would rise.
    player.PlayClip(nullptr, true);
    app->RunFor(0.1);
    EXPECT_EQ(volumes(), (std::vector<float>{1, 0})) << "the faded clip stays silent";
    EXPECT_TRUE(sources[1]->isPlaying());
    app.reset();
}

}  // namespace
}  // namespace Corvane::Testing
