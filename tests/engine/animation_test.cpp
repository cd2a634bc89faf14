/*
 * Plays small hand-written clips on a robot and compares its pose, its parameters and the events
 * it sends with values worked out by hand. The fixture boots an app from JSON text, instantiates
 * the robot and keeps references to its animator, event log and moving body. Tests set parameters,
 * let time pass and then look at the body, so successive checks build on the time already spent.
 * The last test boots apps with faulty content and expects the error to say where the mistake is.
 */
#include <gmock/gmock.h>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "support/test_app.h"

namespace Corvane::Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Counts entries and marks an exit through the animator's own parameters, so a test can tell a
// state that was entered again from one that has merely kept playing.
class CountShots : public StateBehaviour {
    void OnStateEnter(Animator& animator) override { animator.SetFloat("Shots", animator.ValueOf("Shots") + 1); }
    void OnStateExit(Animator& animator) override { animator.SetBool("HasShot", true); }
};

// Has to sit on the animator's object to hear its events. The names are copied into strings,
// because a view need not outlive the call.
class EventLog : public Behaviour, public IAnimationEventListener {
public:
    std::vector<std::string> names;

    void OnAnimationEvent(std::string_view name) override { names.emplace_back(name); }
};

// Both layers move Body: offsets add to its rest position and scales multiply its rest scale.
// Event times are fractions of the clip, so Released at 0.5 comes 0.1 seconds into Recoil. A
// transition without "from" can start in any state, its own target included. Bob also moves a Tail
// that the robot does not have, which must do no harm.
const ContentFiles robotFiles = {
    {"Bob.json", R"({"type": "AnimationClip", "duration": 1, "isLooping": true, "events": {"Step": 0},
                     "pieces": {"Body": {"ease": "Linear", "position": [[0, 0], [0.5, 0, 1, 0], [1, 0]]},
                                "Tail": {"scale": [[0, 2]]}}})"},
    {"Recoil.json", R"({"type": "AnimationClip", "duration": 0.2, "events": {"Released": 0.5, "Done": 1},
                        "pieces": {"Body": {"position": [[0, 0, 0, -1]], "scale": [[0, 1.5]]}}})"},
    {"Swing.json", R"({"type": "AnimationClip", "duration": 0.2, "pieces": {"Body": {"rotation": [[0, 0, 90, 0]]}}})"},
    {"Brain.json", R"({"type": "AnimatorController",
        "parameters": {"Speed": "Float", "Shoot": "Trigger", "Shots": "Int", "HasShot": "Bool", "Dead": "Bool"},
        "layers": {
            "Legs": {"states": {"Idle": {}, "Walk": {"clip": "Bob", "speed": 0.5, "speedParameter": "Speed"}},
                     "transitions": [{"to": "Walk", "when": ["Speed > 0.1", "!Dead"], "blend": 0},
                                     {"from": "Walk", "to": "Idle", "when": "Dead", "blend": 0.2}]},
            "Gun": {"states": {"Ready": {}, "Fire": {"clip": "Recoil", "behaviours": [{"type": "CountShots"}]}},
                    "transitions": [{"to": "Fire", "when": "Shoot", "blend": 0},
                                    {"from": "Fire", "to": "Ready", "blend": 0}]}}})"},
    {"Robot.json", R"({"type": "Template", "behaviours": {"Animator": {"controller": "Brain"}},
                       "children": {"Model": {"children": {"Body": {"position": [0, 2, 0], "scale": 2}}}}})"},
};

class AnimatorTest : public testing::Test {
protected:
    // Advances the app before it looks, and compares the position relative to the parent.
    void ExpectBodyAfter(double seconds, const Vector3& position) {
        app.RunFor(seconds);
        EXPECT_LT(glm::distance(body.localPosition(), position), 1e-3) << "at " << Time::time();
    }

    // The order of these members matters, because the ones below are initialised from the app.
    // CountShots is registered through the options since the controller names it and is loaded
    // while the app is built.
    TestApp app{{.files = robotFiles, .registerTypes = [](TypeRegistry& types) { types.Add<CountShots>(); }}};
    Animator& animator = app.Instantiate("Robot").Get<Animator>();
    EventLog& events = animator.object().Add<EventLog>();
    Transform& body = app.Named("Body").transform();
};

TEST_F(AnimatorTest, RecoilsWhileItWalksAndBlendsBackToRest) {
    animator.SetFloat("Speed", 4);
    // Walk runs at 0.5 * 4 = 2 times normal speed, so 0.1 seconds reach clip time 0.2, where the
    // body is 0.4 above its rest height of 2.
    ExpectBodyAfter(0.1, {0, 2.4f, 0});
    animator.SetTrigger("Shoot");
    ExpectBodyAfter(0.1, {0, 2.8f, -1});
    // The rest scale of 2 times the recoil's 1.5.
    EXPECT_EQ(body.localScale(), Vector3(3));
    // After 0.7 seconds the clip has run 1.4 and looped to 0.4, which gives 0.8 again. Recoil
    // lasts 0.2 and has ended, so z is back at 0.
    ExpectBodyAfter(0.5, {0, 2.8f, 0});
    EXPECT_THAT(events.names, ElementsAre("Step", "Released", "Done", "Step"));

    // A speed of 0 freezes the walk at an offset of 0.8. Half of the 0.2 second blend leaves 0.4,
    // and 0.02 more than the rest of it ends at the rest pose.
    animator.SetFloat("Speed", 0);
    animator.SetBool("Dead", true);
    ExpectBodyAfter(0.1, {0, 2.4f, 0});
    ExpectBodyAfter(0.12, {0, 2, 0});
    EXPECT_TRUE(animator.IsIn("Idle"));
}

TEST_F(AnimatorTest, TriggerRestartsItsStateAndALongFrameSkipsNoEvent) {
    animator.SetTrigger("Shoot");
    app.RunFrames(2);
    EXPECT_EQ(animator.ValueOf("HasShot"), 0);
    animator.SetTrigger("Shoot");
    // This one frame is longer than the whole clip of 0.2 seconds, yet both events must be sent.
    // The first shot was cut short before Released, so neither name appears twice.
    app.RunFrame(0.3);
    app.RunFor(1);
    EXPECT_EQ(animator.ValueOf("Shots"), 2);
    EXPECT_EQ(animator.ValueOf("HasShot"), 1);
    EXPECT_THAT(events.names, ElementsAre("Released", "Done"));
}

TEST_F(AnimatorTest, PlaysAnOverrideAndOnUnscaledTimeRunsThroughAPause) {
    animator.OverrideClip("Recoil", &AssetLibrary::Get<AnimationClip>("Swing"));
    // With time stopped the trigger still has to switch the state and apply the first key, a turn
    // of 90 degrees that brings forward from z to x.
    Time::setTimeScale(0);
    animator.SetTrigger("Shoot");
    ExpectBodyAfter(1, {0, 2, 0});
    EXPECT_NEAR(body.forward().x, 1, 1e-4);

    animator.isUnscaled = true;
    // Longer than the clip, so the state has ended and the turn is gone.
    app.RunFor(0.3);
    EXPECT_NEAR(body.forward().z, 1, 1e-4);
}

TEST_F(AnimatorTest, ComesOutOfThePoolAtRestAndOutlivesAPiece) {
    animator.SetFloat("Speed", 4);
    app.RunFor(0.1);
    animator.object().setActive(false);
    // Set while the robot is inactive. Neither this trigger nor the earlier speed may survive the
    // return, or the body would have left its rest position.
    animator.SetTrigger("Shoot");
    animator.object().setActive(true);
    ExpectBodyAfter(0.1, {0, 2, 0});

    animator.SetFloat("Speed", 4);
    // The reference to the body must not be used after this; the test asks just the animator.
    body.object().Destroy();
    app.RunFor(0.1);
    EXPECT_TRUE(animator.IsIn("Walk"));
}

TEST(AnimationContent, MistakesNameTheirField) {
    // These wrappers supply valid surroundings, so the fragment passed in is the sole mistake.
    const auto controller = [](const std::string& transition) {
        return R"({"type": "AnimatorController", "parameters": {"Speed": "Float"},
                   "layers": {"Main": {"states": {"Idle": {}}, "transitions": [)" +
               transition + "]}}}";
    };
    const auto clip = [](const std::string& keys) {
        return R"({"type": "AnimationClip", "duration": 1, "pieces": {"Arm": {"scale": )" + keys + "}}}";
    };
    const std::pair<std::string, std::string> cases[] = {
        {controller(R"({"to": "Run"})"), R"(to: there is no state "Run")"},
        {controller(R"({"to": "Idle", "when": "!Fast"})"), R"(when: there is no parameter "Fast")"},
        {controller(R"({"to": "Idle", "when": "Speed >= 1"})"), "when: a condition reads like"},
        {clip("[[0, 1, 2]]"), "a key is"},
        {clip("[[1, 1], [0, 2]]"), "pieces.Arm: the keys must come in order"},
    };
    for (const auto& test : cases) {
        // Building the app is enough to raise the error, since no asset is asked for.
        const auto boot = [&] { TestApp app({.files = {{"Bad.json", test.first}}}); };
        EXPECT_THAT(boot, ThrowsMessage<ContentError>(HasSubstr(test.second)));
    }
}

}  // namespace
}  // namespace Corvane::Testing
