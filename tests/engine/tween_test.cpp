/*
 * Tests that tweens have the right value at the right time, alone, in loops, in sequences and
 * after being stopped or sent back. The fixture holds one float: ValueTo gives a linear tween that
 * reads and writes it, ExpectAfter runs the app for some seconds and compares it, and Note makes a
 * callback that leaves a word in the notes. As the tweens are linear, the expected value follows
 * from the share of the duration that has passed.
 */
#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "engine/tween/tween_animation.h"
#include "engine/tween/tweens.h"
#include "support/test_app.h"

namespace Corvane::Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class TweenTest : public testing::Test {
protected:
    Tween ValueTo(float end, float duration) {
        const auto get = [this] { return value; };
        const auto set = [this](float next) { value = next; };
        return Tweens::To(target, get, set, end, duration).WithEase(Ease::Linear);
    }

    std::function<void()> Note(const char* text) {
        return [this, text] { notes.emplace_back(text); };
    }

    void ExpectAfter(double seconds, float expected) {
        app.RunFor(seconds);
        EXPECT_NEAR(value, expected, 1e-3) << "at " << Time::time();
    }

    TestApp app;
    Object target;
    float value = 0;
    std::vector<std::string> notes;
};

TEST(Eases, RunFromZeroToOneWithoutJumps) {
    for (std::size_t i = 0; i < EnumNames(Ease{}).size(); ++i) {
        const auto ease = static_cast<Ease>(i);
        float highest = 0;
        for (int step = 0; step < 1000; ++step) {
            const float t = static_cast<float>(step) / 1000;
            ASSERT_NEAR(Eased(ease, t), Eased(ease, t + 0.001f), 0.02) << NameOf(ease) << " at " << t;
            highest = std::max(highest, Eased(ease, t));
        }
        // Checked both ways: these two eases must overshoot the end, and the rest must not.
        EXPECT_EQ(highest > 1.05f, ease == Ease::OutBack || ease == Ease::OutElastic) << NameOf(ease);
    }
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndEndsExactlyOnTime) {
    const Tween tween = ValueTo(10, 0.2f).WithDelay(0.1f).OnStart(Note("start")).OnComplete(Note("complete"));
    ExpectAfter(0.08, 0);
    EXPECT_TRUE(notes.empty());
    value = 6;
    // The start is read when the delay ends at 0.1, so the tween goes from 6 to 10. At 0.2 it is
    // halfway, at 8.
    ExpectAfter(0.12, 8);
    app.RunFor(0.1);
    EXPECT_EQ(value, 10);
    EXPECT_THAT(notes, ElementsAre("start", "complete"));
    // A tween that is not Kept is gone once it completes, and Restart does not revive it.
    EXPECT_FALSE(tween.Restart().isAlive());
}

TEST_F(TweenTest, KeptTweenRestartsPlaysBackwardsAndTakesNewEnds) {
    const Tween tween = ValueTo(10, 0.2f).Kept().OnComplete(Note("complete")).Pause();
    ExpectAfter(0.1, 0);
    tween.Restart();
    ExpectAfter(0.4, 10);
    tween.PlayBackwards();
    ExpectAfter(0.04, 8);
    ExpectAfter(0.4, 0);
    EXPECT_FALSE(tween.isPlaying());
    EXPECT_EQ(notes.size(), 1u);

    tween.ChangeStart(4.0f).ChangeDuration(0.6f).Restart();
    ExpectAfter(0.2, 6);
    // Starts from the present 6. At triple speed 0.1 seconds cover half of the 0.6, which gives 3;
    // Rewind then goes back to that 6 and stays there.
    tween.RestartToward(0.0f).setSpeed(3);
    ExpectAfter(0.1, 3);
    tween.Rewind();
    ExpectAfter(0.1, 6);
}

TEST_F(TweenTest, EndlessLoopCanBeRewoundFromItsOwnCallback) {
    Tween pulse = ValueTo(1, 0.1f).WithLoops(Tween::forever, Loop::BackAndForth).Kept();
    // The callback refers to pulse, so it is attached after pulse has its value. The fourth loop
    // ends at 0.4 seconds, where the rewind stops the tween at 0.
    pulse.OnLoop([&] {
        if (pulse.completedLoops() == 4) pulse.Rewind();
    });
    ExpectAfter(0.14, 0.6f);
    ExpectAfter(0.1, 0.4f);
    ExpectAfter(0.5, 0);
    EXPECT_FALSE(pulse.isPlaying());
}

TEST_F(TweenTest, EachClockHasItsOwnPace) {
    float real = 0;
    float stepped = 0;
    ValueTo(1, 1);
    Tweens::Value(target, 0.0f, 1, 1, [&](float next) { real = next; }).WithEase(Ease::Linear).Unscaled();
    Tweens::Value(target, 0.0f, 1, 1, [&](float next) { stepped = next; }).WithEase(Ease::Linear).OnFixedStep();
    // A quarter of 0.2 seconds is 0.05 on the scaled clock. The fixed clock moves in whole steps,
    // which fill 0.04 of that.
    Time::setTimeScale(0.25f);
    ExpectAfter(0.2, 0.05f);
    EXPECT_NEAR(real, 0.2, 1e-4);
    EXPECT_NEAR(stepped, 0.04, 1e-4);
}

TEST_F(TweenTest, SequenceHandsOneValueFromTweenToTweenOnEveryRestart) {
    const Tween sequence = Tweens::Sequence(target)
                               .Append(ValueTo(1, 0.1f).From(0.0f))
                               .Append(ValueTo(2, 0.2f).Relative().WithLoops(3, Loop::BackAndForth))
                               .Append(Note("end"))
                               .Insert(0, Note("begin"))
                               .Kept();
    // The second tween takes its start, 1, from the first and adds 2. At 0.2 it is halfway up, at
    // 2; at 0.5 two loops have brought it back to 1; the long last frame carries it past its end
    // at 0.7, where it rests at 3.
    for (int round = 0; round < 2; ++round) {
        ExpectAfter(0.06, 0.6f);
        ExpectAfter(0.14, 2);
        ExpectAfter(0.3, 1);
        app.RunFrame(0.3);
        EXPECT_EQ(value, 3);
        sequence.Restart();
        EXPECT_EQ(value, 0);
    }
    EXPECT_THAT(notes, ElementsAre("begin", "end", "begin", "end"));
}

TEST_F(TweenTest, SequenceThatRewindsItselfAtItsEndStaysForAnotherPlay) {
    const TweenSequence sequence = Tweens::Sequence(target).Append(ValueTo(1, 0.1f));
    // The rewind happens in the sequence's own last step and keeps it alive, although it is not
    // Kept.
    sequence.Append([sequence] { sequence.Rewind(); });
    ExpectAfter(0.2, 0);
    sequence.Play();
    ExpectAfter(0.04, 0.4f);
}

TEST_F(TweenTest, EndsWithItsTargetOrOwnerAndAFailureSparesTheOthers) {
    SceneObject& doomed = Scenes::Create("Doomed");
    const Tween moving = Tweens::Move(doomed.transform(), {1, 0, 0}, 0.1f).OnComplete(Note("moved"));
    // Losing the tween of the doomed object does not stop this sequence, as it belongs to target.
    // The next one is owned by the doomed object and ends with it.
    Tweens::Sequence(target).Append(Tweens::Scale(doomed.transform(), 2.0f, 0.1f)).Append(Note("sequence"));
    Tweens::Sequence(target).Insert(0.1f, Note("owned")).OwnedBy(doomed);
    Tweens::Value(target, 0.0f, 1, 1, [](float) { throw std::runtime_error("jammed"); });
    ValueTo(1, 0.2f);
    doomed.Destroy();

    ExpectAfter(0.2, 1);
    EXPECT_FALSE(moving.isAlive());
    EXPECT_THAT(notes, ElementsAre("sequence"));
    EXPECT_THAT(app.log().TakeErrors(), ElementsAre(HasSubstr("jammed")));
}

TEST_F(TweenTest, PathIsWalkedAtItsSpeedAndTellsTheLeg) {
    Object walker;
    Vector3 position;
    Vector3 leg;
    const auto move = [&](const Vector3& newPosition, const Vector3& newLeg) {
        position = newPosition;
        leg = newLeg;
    };
    Tweens::MoveAlong(walker, {{0, 0, 0}, {3, 0, 0}, {3, 0, 1}}, 10, move).WithEase(Ease::Linear);
    app.RunFor(0.1);
    EXPECT_EQ(leg, Vector3(3, 0, 0));
    // 0.34 seconds at speed 10 make 3.4 units, which is 0.4 into the second leg. The leg is the
    // whole step between two corners, not a unit direction.
    app.RunFor(0.24);
    EXPECT_LT(glm::distance(position, Vector3(3, 0, 0.4f)), 1e-3);
    EXPECT_EQ(leg, Vector3(0, 0, 1));
    app.RunFor(0.06);
    EXPECT_EQ(position, Vector3(3, 0, 1));
}

TEST(TweenAnimations, SwingAroundTheRestPoseAndReturnToItHoweverOftenTheyAreInterrupted) {
    for (const std::string fields : {R"("property": "Scale", "motion": "Punch", "value": 0.3)",
                                     R"("property": "Position", "motion": "Shake", "value": [0, 5, 0], "vibrato": 30)",
                                     R"("property": "Rotation", "value": [0, 0, 40], "loops": 2)",
                                     R"("property": "Scale", "from": 0, "value": 1, "ease": "OutBack")"}) {
        SCOPED_TRACE(fields);
        TestApp app({.files = {{"Icon.json", R"({"type": "Template", "scale": 2, "rotation": [0, 30, 0],
                                                 "behaviours": {"TweenAnimation": {)" +
                                                 fields + "}}}"}}});
        SceneObject& icon = app.Instantiate("Icon", {1, 2, 3});
        const Matrix4 rest = icon.transform().matrix();
        // Each restart after the first interrupts a swing. Taking the pose of that moment as the
        // rest pose would make the object drift, and the exact comparison at the end would fail.
        for (int i = 0; i < 3; ++i) {
            icon.Get<TweenAnimation>().Restart();
            app.RunFrames(2);
            EXPECT_NE(icon.transform().matrix(), rest);
        }
        app.RunFor(1);
        EXPECT_EQ(icon.transform().matrix(), rest);
    }
}

}  // namespace
}  // namespace Corvane::Testing
