/*
 * Tests the life of scenes, behaviours, routines and transforms, largely by letting behaviours
 * write down what happens to them. The SceneTest constructor hands its journal to
 * JournalInstaller, the installer binds it for the scene, and a Witness gets it by injection and
 * appends its object's name and step. Start builds the app and runs the first frame; Take returns
 * the journal and empties it, so a check sees what was written since the last one. Scene changes
 * and destruction take effect as frames run, so the tests run frames before they look.
 */
#include <gmock/gmock.h>

#include "engine/assets/fields.h"
#include "engine/core/time.h"
#include "engine/scene/installers.h"
#include "support/test_app.h"

namespace Corvane::Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using Journal = std::vector<std::string>;

class JournalInstaller : public SceneInstaller {
public:
    void InstallBindings(Container& container) override { container.Bind<Journal>().ToInstance(*journal); }
    // Static because the scene file creates the installer by its type name, which leaves no way to
    // pass it a journal. It must point to a living journal before the app starts.
    static inline Journal* journal = nullptr;
};

/// Writes each of its steps to the journal, and throws in the one named by failsIn.
class Witness : public Behaviour {
public:
    std::string failsIn;

    void Fields(FieldList& fields) override { fields.Add("failsIn", failsIn); }
    void Inject(Container& container) override {
        // Has to come first, since Note writes through this pointer.
        container.Fill(_journal);
        Note("inject");
    }

private:
    void Note(const std::string& step) {
        // Written before the throw, so the journal shows a failing step too.
        _journal->push_back(object().name() + " " + step);
        if (step == failsIn) throw std::runtime_error("failed in " + step);
    }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnFirstUpdate() override { Note("first"); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnApplicationQuit() override { Note("quit"); }

    Journal* _journal = nullptr;
};

class SceneTest : public testing::Test {
protected:
    SceneTest() { JournalInstaller::journal = &journal; }

    void Start(const std::string& children) {
        app.emplace(TestAppOptions{
            .files = {{"EngineSettings.json", R"({"type": "EngineSettings", "firstScene": "Main"})"},
                      {"Main.json",
                       R"({"type": "Scene", "behaviours": {"JournalInstaller": {}}, "children": )" + children + "}"},
                      {"Extra.json", R"({"type": "Scene", "children": {"X": {"behaviours": {"Witness": {}}}}})"}},
            .registerTypes = [](TypeRegistry& types) {
                types.Add<JournalInstaller>();
                types.Add<Witness>();
            }});
        app->RunFrames();
    }

    Journal Take() { return std::exchange(journal, {}); }

    // Declared before the app and so destroyed after it: a behaviour that writes while the app
    // shuts down still finds the journal.
    Journal journal;
    std::optional<TestApp> app;
};

TEST_F(SceneTest, StepsRunInOrderFromLoadToQuit) {
    Start(
        R"({"A": {"behaviours": {"Witness": {}}, "children": {"B": {"active": false, "behaviours": {"Witness": {}}}}}})");
    // B is inactive in the file, so it is injected and created, but enable and first wait until it
    // is switched on.
    EXPECT_THAT(Take(), ElementsAre("A inject", "B inject", "A create", "B create", "A enable", "A first", "A update",
                                    "A late"));

    app->Named("B").setActive(true);
    app->RunFrames();
    EXPECT_THAT(Take(), ElementsAre("B enable", "B first", "A update", "B update", "A late", "B late"));

    // Both requests wait for the frames: X goes through one complete frame and leaves in the next,
    // before the updates.
    Scenes::Load("Extra");
    Scenes::Unload("Extra");
    app->RunFrames();
    EXPECT_THAT(Take(), ElementsAre("X inject", "X create", "X enable", "X first", "A update", "B update", "X update",
                                    "A late", "B late", "X late"));
    app->RunFrames();
    EXPECT_THAT(Take(), ElementsAre("X disable", "X destroy", "A update", "B update", "A late", "B late"));

    app->Named("A").setActive(false);
    app->RunFrames();
    app->Named("A").setActive(true);
    EXPECT_THAT(Take(), ElementsAre("A disable", "B disable", "A enable", "B enable"));

    app->Quit();
    // The quit steps come before any teardown, then each object is disabled and destroyed in turn.
    EXPECT_THAT(Take(), ElementsAre("A quit", "B quit", "A disable", "A destroy", "B disable", "B destroy"));
}

TEST_F(SceneTest, AFailingBehaviourDoesNotStopTheOthers) {
    Start(R"({"A": {"behaviours": {"Witness": {"failsIn": "update"}}},
              "B": {"behaviours": {"Witness": {"failsIn": "inject"}}},
              "C": {"behaviours": {"Witness": {}}}})");
    EXPECT_THAT(app->log().TakeErrors(),
                ElementsAre(HasSubstr("Witness on \"B\" cannot be injected"), HasSubstr("failed in update")));
    Take();
    app->RunFrames();
    // A failure in update costs A neither its later steps nor the next frame, whereas B takes no
    // further step once its injection has failed.
    EXPECT_THAT(Take(), ElementsAre("A update", "C update", "A late", "C late"));
    app->log().TakeErrors();
}

TEST_F(SceneTest, UpdatesKeepTheirOrderWhileManyObjectsLeaveAndComeBack) {
    const auto name = [](int i) { return "W" + std::to_string(i); };
    std::string children;
    for (int i = 0; i < 200; ++i) children += (i ? ", \"" : "{\"") + name(i) + R"(": {"behaviours": {"Witness": {}}})";
    Start(children + "}");
    const auto updated = [&] {
        Take();
        app->RunFrames();
        Journal names;
        for (const std::string& line : Take()) {
            if (line.ends_with(" update")) names.push_back(line.substr(0, line.find(' ')));
        }
        return names;
    };

    // Three in four leave, enough for the list to close its gaps before the next walk.
    Journal staying;
    for (int i = 0; i < 200; ++i) {
        if (i % 4 == 0) {
            staying.push_back(name(i));
        } else {
            app->Named(name(i)).setActive(false);
        }
    }
    EXPECT_EQ(updated(), staying);

    // W1 returns, and W8 leaves and returns within the same frame. Both join at the end in the
    // order of coming back instead of taking their old places, so the list runs from W4 to W196
    // and then W1 and W8.
    app->Named("W0").setActive(false);
    app->Named("W1").setActive(true);
    app->Named("W8").setActive(false);
    app->Named("W8").setActive(true);
    std::erase(staying, "W0");
    std::erase(staying, "W8");
    staying.insert(staying.end(), {"W1", "W8"});
    EXPECT_EQ(updated(), staying);
}

// Waits before it counts, so a routine that is ended in the frame of its start leaves 0. It has no
// end of its own and writes through the pointer until it is stopped from outside, so the counter
// must live that long.
Routine CountFrames(int* count) {
    while (true) {
        co_await NextFrame();
        ++*count;
    }
}

TEST_F(SceneTest, ADestroyedObjectLastsToTheEndOfTheFrameAndTakesItsRoutinesAlong) {
    Start(R"({"A": {"children": {"B": {"behaviours": {"Witness": {}}}}}})");
    const Ref<Witness> witness = &app->Named("B").Get<Witness>();
    int frames = 0;
    Routines::Start(*witness, CountFrames(&frames));
    Routines::CallAfter(*witness, 0.1f, [] { ADD_FAILURE(); });

    app->Named("A").Destroy();
    app->Named("B").Destroy();
    EXPECT_TRUE(witness);
    app->RunFor(0.2);

    // The slot's next tenant must not answer to the old reference.
    Scenes::Create("New").Add<Witness>();
    EXPECT_FALSE(witness);
    EXPECT_THROW(witness->object(), EmptyRefError);
    // The routine still ran in the frame that destroyed its owner, and in none after it.
    EXPECT_EQ(frames, 1);
}

TEST_F(SceneTest, DeactivationEndsRoutinesButNotDelayedCalls) {
    Start(R"({"A": {"behaviours": {"Witness": {}}}})");
    Witness& witness = app->Named("A").Get<Witness>();
    int frames = 0;
    int calls = 0;
    const RoutineHandle routine = Routines::Start(witness, CountFrames(&frames));
    Routines::CallAfter(witness, 0.1f, [&] { ++calls; });
    // Switching off ends the routine at once, and switching on in the same frame does not bring it
    // back. The delayed call comes through both.
    witness.object().setActive(false);
    witness.object().setActive(true);
    app->RunFor(0.2);
    EXPECT_FALSE(routine.isRunning());
    EXPECT_EQ(frames, 0);
    EXPECT_EQ(calls, 1);
}

TEST_F(SceneTest, DeactivationEndsOnlyTheRoutinesOfItsOwnObject) {
    Start(R"({"A": {"behaviours": {"Witness": {}}}, "B": {"behaviours": {"Witness": {}}}})");
    Witness& first = app->Named("A").Get<Witness>();
    Witness& second = app->Named("B").Get<Witness>();
    int firstFrames = 0;
    int secondFrames = 0;
    Routines::Start(first, CountFrames(&firstFrames));
    Routines::Start(second, CountFrames(&secondFrames));
    first.object().setActive(false);
    app->RunFrames(2);
    EXPECT_EQ(firstFrames, 0);
    EXPECT_EQ(secondFrames, 2);

    // Started again once the old one has been cleared away, it is ended by the next deactivation too.
    first.object().setActive(true);
    const RoutineHandle again = Routines::Start(first, CountFrames(&firstFrames));
    app->RunFrames(1);
    first.object().setActive(false);
    app->RunFrames(1);
    EXPECT_FALSE(again.isRunning());
    EXPECT_EQ(firstFrames, 1);
    EXPECT_EQ(secondFrames, 4);
}

Routine FailLater() {
    co_await WaitRealSeconds(0.1f);
    throw std::runtime_error("inner");
}

// The first wait follows the scaled clock, the inner one the real clock. What FailLater throws
// comes out of the co_await here, so the last line is skipped.
Routine WaitThenFail(Journal* journal) {
    co_await WaitSeconds(0.1f);
    journal->push_back("waited");
    co_await FailLater();
    journal->push_back("not reached");
}

TEST_F(SceneTest, RoutinesWaitOnTheirClockAndPassFailuresOutward) {
    Start(R"({"A": {}})");
    Routines::Start(app->Named("A"), WaitThenFail(&journal));
    Time::setTimeScale(0.5f);
    // At half speed a frame of 0.02 seconds counts as 0.01, so the wait of 0.1 ends in the tenth
    // frame.
    app->RunFrames(9);
    EXPECT_THAT(Take(), IsEmpty());
    app->RunFrames();
    EXPECT_THAT(Take(), ElementsAre("waited"));

    // A stopped game clock does not hold up the inner wait, which ends after 0.1 real seconds. The
    // failure then leaves the outer routine as one logged error.
    Time::setTimeScale(0);
    app->RunFrames(5);
    EXPECT_THAT(app->log().TakeErrors(), ElementsAre(HasSubstr("inner")));
    EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(SceneTest, RestartRebuildsScenesAndBindings) {
    Start(R"({"A": {"behaviours": {"Witness": {}}}})");
    const Ref<SceneObject> old = &app->Named("A");
    Scenes::KeepAcrossScenes(Scenes::Create("Kept"));
    Time::setTimeScale(0);
    Scenes::Restart();
    app->RunFrames(2);
    EXPECT_FALSE(old);
    // The rebuilt A is the one object counted: a restart also clears what was kept across scenes,
    // and sets the time scale back to 1.
    EXPECT_EQ(Scenes::CountActiveObjects(), 1);
    EXPECT_EQ(Time::timeScale(), 1);

    const SceneOperation missing = Scenes::Load("Nowhere");
    app->RunFrames();
    EXPECT_TRUE(missing.hasFailed());
    EXPECT_THAT(app->log().TakeErrors(), ElementsAre(HasSubstr("Nowhere")));
}

TEST_F(SceneTest, TransformsComposeLeftHandedAndSurviveReparenting) {
    Start(R"({"A": {"position": [1, 0, 0], "rotation": [0, 90, 0], "scale": 2,
                    "children": {"B": {"position": [0, 0, 1]}}}, "C": {"position": [0, 5, 0]}})");
    SceneObject& child = app->Named("B");
    // A's scale turns the step of 1 along z into 2, and its rotation of 90 degrees points that
    // along x: 1 + 2 = 3.
    EXPECT_LT(glm::distance(child.transform().position(), Vector3(3, 0, 0)), 1e-5f);

    app->Named("A").transform().setLocalPosition({2, 0, 0});
    child.SetParent(&app->Named("C"), Keep::World);
    // With A at 2 the child stands at (4, 0, 0). Keep::World holds it there, so relative to C at
    // height 5 it becomes (4, -5, 0).
    EXPECT_LT(glm::distance(child.transform().localPosition(), Vector3(4, -5, 0)), 1e-5f);
    EXPECT_LT(glm::distance(child.transform().forward(), Axis::right), 1e-5f);
    EXPECT_EQ(child.transform().scale(), Vector3(2));
    EXPECT_THROW(app->Named("C").SetParent(&child), std::logic_error);
}

// A root and a child at its parent's origin answer where they stand without working out their matrices; what they
// answer must still follow every move above them.
TEST_F(SceneTest, PlacesReadWithoutAMatrixFollowEveryMoveAbove) {
    Start(R"({"A": {"position": [1, 0, 0], "rotation": [0, 90, 0], "scale": 2,
                    "children": {"B": {"position": [0, 0, 1], "children": {"D": {}}}}}})");
    Transform& root = app->Named("A").transform();
    const Transform& atOrigin = app->Named("D").transform();
    const auto expectPlacedAsItsMatrixSays = [](const Transform& transform) {
        // The comparison is exact: the position read directly may not differ from the matrix's
        // last column by even a rounding error.
        EXPECT_EQ(transform.position(), Vector3(transform.matrix()[3]));
        EXPECT_EQ(transform.TransformPoint({}), transform.position());
    };

    EXPECT_LT(glm::distance(atOrigin.position(), Vector3(3, 0, 0)), 1e-5f);
    const std::uint32_t version = atOrigin.version();
    root.setLocalPosition({2, 0, 0});
    EXPECT_LT(glm::distance(atOrigin.position(), Vector3(4, 0, 0)), 1e-5f);
    EXPECT_NE(atOrigin.version(), version);

    root.setRotation(Yaw(180));
    root.setLocalScale(Vector3(3));
    EXPECT_EQ(root.position(), Vector3(2, 0, 0));
    EXPECT_EQ(root.rotation(), Yaw(180));
    EXPECT_EQ(root.scale(), Vector3(3));
    // Half a turn and a scale of 3 make B's step along z a -3, counted from the root at x = 2.
    EXPECT_LT(glm::distance(atOrigin.position(), Vector3(2, 0, -3)), 1e-5f);
    expectPlacedAsItsMatrixSays(root);
    expectPlacedAsItsMatrixSays(app->Named("B").transform());
    expectPlacedAsItsMatrixSays(atOrigin);
}

}  // namespace
}  // namespace Corvane::Testing
