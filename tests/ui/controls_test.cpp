/*
 * The tests boot an arena, feed it touch events and then read what came of them: how far and which
 * way the robot moved, which entities exist, and what the widgets show. The fixture supplies the
 * gestures and turns world moves into screen directions, so expectations can be written as the
 * player sees them. A gesture spans several calls, because a finger put down by Drag stays down
 * until an Up or a Cancel, and much depends on which touches share a frame. Tests that go through
 * several setups quit the app before they start it again.
 */
#include "engine/widgets/controls.h"

#include "common/behaviours/pause_manager.h"
#include "common/sound/sound_player.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/host/device.h"
#include "engine/render/camera.h"
#include "engine/render/lines.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "game_support/player_test.h"
#include "gameplay/player/sling.h"
#include "gameplay/skills/dash_skill.h"
#include "ui/controls/skill_button_view.h"

namespace Corvane::Testing {
namespace {

using Phase = TouchEvent::Phase;

// Positions are in screen pixels with y growing upwards. The point leaves room on every side for
// the drags below: a pull of 140 to the left still ends at x = 10, and one of 140 downwards at y =
// 160.
const Vector2 thumb{150, 300};
const Vector2 up{0, 1};
const Vector2 right{1, 0};

class ControlsTest : public PlayerTest {
protected:
    void Start(ContentFiles files = {}) {
        BootArena(std::move(files));
        StartQuietRun();
    }

    // The group is picked before the restart, so that the restarted game already belongs to it
    // when the quiet run begins.
    void StartVariant(const std::string& name, ContentFiles files = {}) {
        BootArena(std::move(files));
        driver().RunCommand("PickABTestGroup " + name);
        driver().RunCommand("RestartGame");
        StartQuietRun();
    }

    /// Puts the thumb down and moves it by so many pixels.
    void Drag(Vector2 shift) {
        app().Touch(Phase::Down, thumb);
        app().Touch(Phase::Move, thumb + shift);
    }

    // Uses finger 1, so a thumb that Drag has put down as finger 0 keeps steering. A button that
    // cannot be touched makes value() throw instead of letting the tap land elsewhere.
    void TapWithSecondFinger(const std::string& button) { app().Tap(Playtest::TouchPointOf(button).value(), 1); }

    /// The direction in which the camera shows a move.
    static Vector2 OnScreen(const Vector3& move) {
        // The sideways part is the move measured along the camera's right, the upward part the
        // move along the camera's forward laid flat on the floor. Without the flattening, the
        // camera's tilt would shorten every move up the screen. The result has length 1, so it
        // tells nothing of the distance, and a robot that should stand still is checked by the
        // length of its move instead.
        const Camera& camera = *Camera::main();
        return Normalized(Vector2(move.x * camera.transform().right().x + move.z * camera.transform().right().z,
                                  glm::dot(move, Normalized(Flattened(camera.transform().forward())))));
    }

    // The cosine of the angle between the wanted direction and the shown one: 1 when they agree, 0
    // at a right angle, -1 when opposite. The limit of 0.999 used below allows about 2.5 degrees.
    // The direction passed in must have length 1.
    static float ShareToward(Vector2 screenDirection, const Vector3& move) {
        return glm::dot(screenDirection, OnScreen(move));
    }
    static bool Exists(const Matcher<GameEntity>& matcher) { return game().GetGroup(matcher).count() > 0; }
    float joystickAlpha() { return app().Named("TouchPanel").Get<CanvasGroup>().alpha; }

    // Keeps the enabled renderers only, as the preview's lines stay in place while hidden. The
    // pointers belong to the robot's view, and the list is a snapshot, so ask again after each
    // change of the pull.
    static std::vector<LineRenderer*> ShownLines() {
        auto lines = player().view().view->FindChild("SlingPreview")->FindAllInChildren<LineRenderer>();
        std::erase_if(lines, [](const LineRenderer* line) { return !line->isEnabled(); });
        return lines;
    }
};

// Fifty ticks cover 5 units, so the robot walks 0.1 units a tick at full tilt.
TEST_F(ControlsTest, DraggingWalksThatWayOnTheScreenWithTheCameraUntilTheWall) {
    Start();
    Drag(up * 120.0f);
    const Vector3 walked = Travel(50);
    EXPECT_GT(ShareToward(up, walked), 0.999);
    EXPECT_NEAR(glm::length(walked), 5, 0.01);

    // The thumb is still down, so this turns the walk without a release, which could count as a
    // flick.
    app().Touch(Phase::Move, thumb + right * 120.0f);
    EXPECT_GT(ShareToward(right, Travel(10)), 0.999);

    // At 0.1 units a tick, 500 ticks would carry the robot 50 units. Ending less than 16 from the
    // spawn point shows that the walls held it.
    app().Touch(Phase::Move, thumb - up * 120.0f);
    Tick(500);
    EXPECT_LT(glm::length(Travel(10)), 0.001) << "it stands in the corner";
    EXPECT_LT(glm::distance(position(), game().playerSpawnPoint().value), 16);
    // The middle of the viewport is (0.5, 0.5), so the robot is still near the centre after the
    // long walk: the camera has followed.
    EXPECT_LT(glm::distance(Vector2(Camera::main()->WorldToViewport(position())), Vector2(0.5f)), 0.15);
}

TEST_F(ControlsTest, ASlowReleaseStopsAndAFlickDashes) {
    Start({{"+Dash.json", R"({"distance": 4, "delay": 50})"}});
    Drag(right * 100.0f);
    // The thumb rests for 20 ticks and is lifted where it lies, so the quick move at the start no
    // longer counts as a swipe.
    Tick(20);
    app().Touch(Phase::Up, thumb + right * 100.0f);
    EXPECT_EQ(glm::length(Travel(30)), 0);

    // The second flick finds the skill on cooldown, which a swipe does not mind.
    for (const Vector2& way : {-right, up}) {
        app().Touch(Phase::Down, thumb);
        // Send only hands the event over and runs no frame, so the move and the release reach the
        // game in the same frame.
        app().host().Send(TouchEvent{Phase::Move, 0, thumb + way * 100.0f});
        app().host().Send(TouchEvent{Phase::Up, 0, thumb + way * 100.0f});
        const Vector3 dashed = Travel(40);
        EXPECT_GT(ShareToward(way, dashed), 0.999);
        // The 4 units are the distance set in the file above. Forty ticks leave time for the whole
        // dash, and a robot that went on walking afterwards would overshoot the tolerance.
        EXPECT_NEAR(glm::length(dashed), 4, 0.01);
    }
}

TEST_F(ControlsTest, AFlickDoesNothingWhenTheFingerIsTakenAway) {
    Start();
    Drag(right * 100.0f);
    // The same drag ended by Up dashes, as AFlickDashesUnlessTheRobotCannotMove shows, so the
    // Cancel alone makes the difference here.
    app().Touch(Phase::Cancel, thumb + right * 100.0f);
    EXPECT_EQ(glm::length(Travel(30)), 0);
}

TEST_F(ControlsTest, AReleaseDashesAfterAFastEnoughMove) {
    /// A touch of the thumb, moved by so many pixels, and whether the frame runs after it.
    struct Step {
        Phase phase;
        float shift;
        // When false, the next step falls into the same frame as this one.
        bool endsFrame = true;
    };
    struct Case {
        std::string_view what;
        // Goes into the config as minSwipeSpeedForDash. At 0 even a finger that does not move is
        // fast enough, provided a frame has passed since the press.
        float leastSpeed;
        std::vector<Step> steps;
        bool dashes;
        // Pauses once the press has had its frame, so the touch begins in a running game and ends
        // in a paused one.
        bool isPausedAfterPress = false;
    };
    for (const Case& each : std::initializer_list<Case>{
             {"a tap within a frame", 0, {{Phase::Down, 0, false}, {Phase::Up, 0}}, false},
             {"a still finger, where no speed is too slow", 0, {{Phase::Down, 0}, {Phase::Up, 0}}, true},
             {"a still finger", 14, {{Phase::Down, 0}, {Phase::Up, 0}}, false},
             {"a move within the frame of the release",
              14,
              {{Phase::Down, 0}, {Phase::Move, 1, false}, {Phase::Up, 2}},
              true},
             {"a flick under the pause", 14, {{Phase::Down, 0}, {Phase::Move, 100}, {Phase::Up, 100}}, false, true},
         }) {
        SCOPED_TRACE(each.what);
        // Doubled braces are how fmt writes a literal brace; the single pair takes the speed.
        Start({{"+InputConfig.json",
                fmt::format(R"({{"minSwipeSpeedForDash": {}, "maxSwipeTimeForDash": 0.5}})", each.leastSpeed)}});
        for (const Step& step : each.steps) {
            app().host().Send(TouchEvent{step.phase, 0, thumb + right * step.shift});
            if (step.endsFrame) app().RunFrames();
            if (step.phase == Phase::Down && each.isPausedAfterPress) PauseManager::SetPause(true);
        }
        EXPECT_EQ(player().isIsDashing(), each.dashes);
        // The pause is set through a static call and not through this run's objects, so it is
        // lifted before the next case boots.
        PauseManager::SetPause(false);
        app().Quit();
    }
}

TEST_F(ControlsTest, AFlickDashesUnlessTheRobotCannotMove) {
    struct Case {
        std::string_view what;
        ContentFiles files;
        // Runs between the drag and the release. Lambdas that capture nothing convert to this
        // plain function pointer.
        void (*prepare)();
        bool dashes;
    };
    // The flick still dashes with this list, so it does not depend on the player owning the dash
    // skill. The dash button does, as the next test shows.
    const ContentFiles withoutDash = {{"+PlayerConfig.json", R"({"playerSkills": ["Grenade"]})"}};
    for (const Case& each : std::initializer_list<Case>{
             {"with the skill", {}, [] {}, true},
             {"without the skill", withoutDash, [] {}, true},
             {"once the stage is decided", {}, [] { stage().ReplaceStageState(StageState::Finished); }, true},
             {"wrecked", {}, [] { player().setKilled(true); }, false},
             {"falling", {}, [] { player().setFallingInPit(true); }, false},
             {"without a body", {}, [] { player().RemoveRigidbody(); }, false},
         }) {
        SCOPED_TRACE(each.what);
        Start(each.files);
        Drag(right * 100.0f);
        each.prepare();
        // The release comes before the next tick can act on what was changed.
        app().Touch(Phase::Up, thumb + right * 100.0f);
        EXPECT_EQ(player().isIsDashing(), each.dashes);
        app().Quit();
    }
}

TEST_F(ControlsTest, TheButtonOfASkillThePlayerLacksStaysAndRefuses) {
    Start({{"+PlayerConfig.json", R"({"playerSkills": ["Grenade"]})"}});
    const auto isSounding = [] {
        return std::ranges::any_of(Resolve<SoundPlayer>("UI").audioList(),
                                   [](const Ref<AudioSource>& source) { return source->isPlaying(); });
    };
    // Silence beforehand proves that the sound heard after the tap is the button's refusal and not
    // one left from the start.
    ASSERT_FALSE(isSounding());
    TapWithSecondFinger("DashButton");
    EXPECT_TRUE(isSounding());
    EXPECT_FALSE(player().isIsDashing());
    EXPECT_FALSE(Exists(GameMatcher::UseSkillRequest));
}

TEST_F(ControlsTest, ASecondFingerOnThePanelDoesNotDisturbTheFirst) {
    Start();
    Drag(up * 120.0f);
    // The tap is a full press and release on the same panel. If the panel listened to any finger,
    // the release would stop the walk or the new position would turn it.
    app().Tap(thumb + right * 200.0f, 1);
    EXPECT_GT(ShareToward(up, Travel(10)), 0.999);
}

// It neither dashes on the flick nor shows the joystick, which has not been released before.
TEST_F(ControlsTest, AReleaseStopsTheRobotAlsoOnceTheSlingHasTakenOver) {
    Start();
    Drag(up * 120.0f);
    Tick(20);
    app().Touch(Phase::Move, thumb + up * 120.0f + right * 100.0f);
    // The sling takes over while the thumb is down and the robot is walking. The release must
    // still end that walk, or the robot would go on without a finger on the screen.
    contexts().input.ReplaceSlingInput({});
    app().Touch(Phase::Up, thumb + up * 120.0f);
    EXPECT_FALSE(player().isIsDashing());
    EXPECT_EQ(glm::length(Travel(10)), 0);
    EXPECT_FALSE(game().isGameplayInputActive().value);
    EXPECT_EQ(joystickAlpha(), 0);
}

// Seen from where the first touch ended, the second would be a flick.
TEST_F(ControlsTest, ATapRightAfterATouchElsewhereDoesNotDash) {
    Start();
    app().Tap(thumb);
    app().Tap(thumb + right * 100.0f);
    EXPECT_FALSE(player().isIsDashing());
}

TEST_F(ControlsTest, InputBeforeThePlayerHasASpeedMovesNothing) {
    Start();
    // Only the speed is taken away; the robot and its input stay, so the drag is handled as usual
    // and has to cope with the missing component.
    player().RemoveMaxSpeed();
    Drag(up * 120.0f);
    EXPECT_EQ(glm::length(Travel(10)), 0);
}

TEST_F(ControlsTest, TheJoystickShowsFromTheFirstReleaseOrTurnsOnAndOffWithEach) {
    Start({{"+InputConfig.json", R"({"joystickVisible": true})"}});
    EXPECT_EQ(joystickAlpha(), 0);
    app().Touch(Phase::Down, thumb);
    EXPECT_EQ(joystickAlpha(), 0);
    app().Touch(Phase::Up, thumb);
    EXPECT_GT(joystickAlpha(), 0);
    app().Touch(Phase::Down, thumb + right * 100.0f);
    EXPECT_GT(joystickAlpha(), 0);
    // The base has moved under the new touch, to within half a pixel, instead of staying where the
    // first touch was.
    EXPECT_LT(glm::distance(UIRect::Of(app().Named("JoystickBase")).screenCenter(), thumb + right * 100.0f), 0.5);

    app().Quit();
    Start({{"+InputConfig.json", R"({"joystickVisible": false})"}});
    // With the setting off, each release flips the visibility and a press leaves it alone, so the
    // alpha goes 0, 0.5, 0.5, 0.
    for (const auto& [phase, alpha] :
         {std::pair{Phase::Down, 0.0f}, {Phase::Up, 0.5f}, {Phase::Down, 0.5f}, {Phase::Up, 0.0f}}) {
        app().Touch(phase, thumb);
        EXPECT_EQ(joystickAlpha(), alpha);
    }
}

TEST_F(ControlsTest, AMovingBaseFollowsAFingerThatLeavesIt) {
    Start({{"+InputConfig.json", R"({"movingJoystick": true, "movingJoystickTreshold": 0})"}});
    Drag(right * 300.0f);
    // The finger ends at x = 450 and the base must have passed 350, so it trails the finger by
    // less than 100 pixels. A fixed base would have stayed near 150.
    EXPECT_GT(UIRect::Of(app().Named("JoystickBase")).screenCenter().x, thumb.x + 200);
}

TEST_F(ControlsTest, EachSkillWorksUnderASecondFingerWhileTheFirstSteers) {
    Start();
    Drag(up * 120.0f);
    const std::pair<const char*, ComponentMatcher<GameEntity>> effects[] = {{"GrenadeButton", GameMatcher::Projectile},
                                                                            {"ShockwaveButton", GameMatcher::Shockwave},
                                                                            {"TurretButton", GameMatcher::Turret},
                                                                            {"DashButton", GameMatcher::IsDashing}};
    for (const auto& [button, effect] : effects) {
        // Checked before each tap, so that what appears afterwards can only come from this button.
        EXPECT_FALSE(Exists(effect)) << button;
        TapWithSecondFinger(button);
        EXPECT_TRUE(Exists(effect)) << button;
        // The thumb has not moved since the drag, so the robot must keep its course right after
        // the second finger has been lifted.
        EXPECT_GT(ShareToward(up, Travel(2)), 0.999) << button;
    }
}

TEST_F(ControlsTest, AButtonShowsItsChargeAndRefusesUntilItIsFull) {
    Start({{"+Shockwave.json", R"({"delay": 80})"}});
    // Charge is given as a request on an entity of its own; the time that follows lets the game
    // take it up and the button catch up with it.
    const auto fill = [this](float amount) {
        game().CreateEntity()->AddAddSpecialFill(amount);
        app().RunFor(1);
    };
    const SceneObject& button = app().Named("ShockwaveButton");
    const Label& percent = button.GetInChildren<Label>();
    // Flat, and not a thickness: it still takes touches.
    const auto size = [&button] { return button.GetInChildren<SkillFillView>().transform().localScale(); };
    driver().Tap("ShockwaveButton");
    fill(20);
    // 20 of the 80 set as the delay make 25%. The later 60 bring it to exactly 80, where the
    // number fades out and the fill grows to 1.06.
    EXPECT_EQ(percent.text(), "25%");
    EXPECT_EQ(percent.color.a, 1);
    EXPECT_EQ(size(), Vector3(1, 1, 0));
    driver().Tap("ShockwaveButton");
    // Covers both taps so far, the one without any charge and the one at 25%.
    EXPECT_FALSE(Exists(GameMatcher::Shockwave));

    fill(60);
    EXPECT_EQ(percent.color.a, 0);
    EXPECT_EQ(size(), Vector3(1.06f, 1.06f, 0));
    driver().Tap("ShockwaveButton");
    EXPECT_TRUE(Exists(GameMatcher::Shockwave));
}

TEST_F(ControlsTest, AButtonUsesItsSkillFromTheMomentItIsMade) {
    Start({{"LoneSkillButton.json",
            R"({"base": "ChargedSkillButtonBase", "behaviours": {"SkillButtonView": {"targetSkill": "Shockwave"}}})"}});
    // As a tap in the next frame would, which comes before the button's first update.
    app().Instantiate("LoneSkillButton").GetInChildren<Button>().clicked.Raise();
    // No frame has run since the button was made, so it must know its skill by the time
    // Instantiate returns.
    EXPECT_TRUE(Exists(GameMatcher::UseSkillRequest));
}

TEST_F(ControlsTest, ATurretsTimerRunsDownAndGoesWithIt) {
    Start({{"+Turret.json", R"({"maxTurretDuration": 4})"}});
    driver().Tap("TurretButton");
    app().RunFor(2);
    const SceneObject& timeLeft = app().Named("TimeLeft");
    // 2 of the 4 set as the turret's duration have passed, which leaves half. The second wait
    // brings the total to 4.2, just beyond the end.
    EXPECT_NEAR(timeLeft.Get<Image>().fillAmount, 0.5, 0.02);
    app().RunFor(2.2);
    EXPECT_FALSE(timeLeft.isActiveInScene());
}

const ContentFiles slingFiles = {
    {"+SlingDash.json", R"({"distance": 8})"},
    {"+InputConfig.json", R"({"sling": {"maxDrawDistance": 0.125, "minSqrInputSize": 0.04}})"}};

TEST_F(ControlsTest, TheSlingFliesOppositeThePullToTheEndOfItsPreview) {
    StartVariant("Sling", slingFiles);
    // maxDrawDistance is a share of the screen's height, so the pull that gives full strength has
    // to be worked out in pixels.
    const float fullPull = 0.125f * static_cast<float>(Device::screenSize().y);
    Drag(-up * fullPull * 0.5f);
    EXPECT_EQ(glm::length(Travel(10)), 0) << "the joystick has stepped aside";
    ASSERT_EQ(ShownLines().size(), 1u);
    // The preview's end is read before the release, since the release hides the lines. Flattening
    // it drops the height at which the line is drawn.
    const Vector3 end = Flattened(ShownLines().back()->points.back());

    const Vector3 start = position();
    app().Touch(Phase::Up, thumb - up * fullPull * 0.5f);
    EXPECT_TRUE(player().isIsDashing());
    EXPECT_TRUE(ShownLines().empty());
    app().RunFor(2);
    EXPECT_FALSE(player().isIsDashing());
    EXPECT_GT(ShareToward(up, position() - start), 0.999);
    // Half of the full pull gives half of the distance of 8.
    EXPECT_NEAR(glm::distance(position(), start), 4, 0.01);
    EXPECT_LT(glm::distance(position(), end), 0.01);
}

TEST_F(ControlsTest, TheSlingBouncesOffWallsAtMostEightTimes) {
    StartVariant("Sling", slingFiles);
    DashSkill& dash = *AssetLibrary::Find<DashSkill>("SlingDash");
    // Changes the loaded asset itself, so the preview, the flight and the traced path below all
    // use the new distance.
    dash.distance = 15;
    const Vector3 start = position();
    const Vector2 towardTheSideWall = Normalized(Vector2(1, -1));
    Drag(-towardTheSideWall * 140.0f);
    // One line for each leg: out to the wall and back. A flight of 15 that ends 7 from its start
    // went 11 out and 4 back.
    EXPECT_EQ(ShownLines().size(), 2u);
    app().Touch(Phase::Up, thumb - towardTheSideWall * 140.0f);
    app().RunFor(3);
    EXPECT_LT(glm::distance(position(), start + Axis::right * 7.0f), 0.05);

    dash.distance = 1000;
    std::vector<Vector3> path;
    TraceSlingPath(start, right, dash, path);
    // The points are the start, one corner for each bounce, and the end. Eight bounces make nine
    // legs, and with every corner within 17.1 of the start these cannot add up to 1000, so it is
    // the limit on bounces that ends the path.
    EXPECT_EQ(path.size(), maxSlingBounces + 2u);
    for (const Vector3& corner : path) EXPECT_LT(glm::distance(corner, start), 17.1);
}

TEST_F(ControlsTest, TheSlingNeverSqueezesTheRobotOutOfTheRoom) {
    StartVariant("Sling", {{"Room01.json", R"({"base": "Room", "behaviours": {"RoomGrid": {"rows": [
        "CX.eC", ".....", "C.P.C", ".....", "C.C.C"]}}})"}});
    RandomStream random;
    for (int i = 0; i < 400; ++i) {
        const Vector2 pull = random.InsideUnitCircle() * 150.0f;
        Drag(pull);
        app().Touch(Phase::Up, thumb + pull);
        // Some waits are shorter than a dash, so the next pull can begin in mid-flight or right
        // against a wall.
        Tick(random.Range(1, 45));
        const Vector3 offset = glm::abs(position() - game().playerSpawnPoint().value);
        // Measures the larger of the two axes, which makes the bound a square around the spawn
        // point. ASSERT stops at the first escape, and the printed number tells which pull caused
        // it.
        ASSERT_LT(std::max(offset.x, offset.z), 4.5) << i;
    }
}

TEST_F(ControlsTest, TheSlingGoesAsFarAtAnyFrameRate) {
    StartVariant("Sling", slingFiles);
    for (const auto& [frameTime, pull] : {std::pair(1.0 / 144, up), {1.0 / 60, -up}, {1.0 / 15, right}}) {
        const Vector3 start = position();
        Drag(pull * 140.0f);
        // Sent without a frame of its own, so that the dash starts in a frame of the length under
        // test.
        app().host().Send(TouchEvent{Phase::Up, 0, thumb + pull * 140.0f});
        for (double time = 0; time < 2; time += frameTime) app().RunFrame(frameTime);
        // A pull of 140 pixels is beyond the full draw, so each dash covers the whole 8 units,
        // whether in steps of 1/144 or 1/15 of a second.
        EXPECT_NEAR(glm::distance(position(), start), 8, 0.01) << frameTime;
    }
}

TEST_F(ControlsTest, AWeakPullShowsNoLineAndDoesNotDash) {
    StartVariant("Sling", slingFiles);
    Drag(right * 10.0f);
    EXPECT_TRUE(ShownLines().empty());
    app().Touch(Phase::Up, thumb + right * 10.0f);
    EXPECT_EQ(glm::length(Travel(30)), 0);
}

TEST_F(ControlsTest, ASlingDashDoesNotPullThePlayerBackFromANewPlace) {
    StartVariant("Sling", slingFiles);
    const Vector3 start = position();
    Drag(right * 140.0f);
    app().Touch(Phase::Up, thumb + right * 140.0f);
    Tick(5);
    // The map is replaced five ticks into the dash. The robot must then stand exactly at its
    // start, with nothing left of the dash to move it.
    game().ReplaceLoadedMapName("Room01");
    app().RunFor(2);
    EXPECT_EQ(position(), start);
    EXPECT_FALSE(player().isIsDashing());
}

TEST_F(ControlsTest, WithTheAttackButtonTheRobotFiresOnlyWhileItIsHeld) {
    Start();
    EXPECT_FALSE(Playtest::TouchPointOf("AttackButton"));
    app().Quit();

    StartVariant("AttackButton");
    const EntityRef dummy = AddDummy({0, 0, 5});
    app().RunFor(2);
    // The dummy stands there for a while unharmed, so the robot does not fire by itself in this
    // group.
    EXPECT_EQ(dummy->health().value, 1000);

    const Vector2 button = Playtest::TouchPointOf("AttackButton").value();
    app().Touch(Phase::Down, button);
    app().RunFor(0.76);
    EXPECT_NEAR(app().Named("AttackButton").child(0).Get<Image>().fillAmount, 0.5, 0.1);
    app().Touch(Phase::Up, button);
    app().RunFor(2);
    // The 20 points were lost to the hold. Any firing after the release would have lowered the
    // health further.
    EXPECT_EQ(dummy->health().value, 980);
}

TEST_F(ControlsTest, AnAttackButtonMadeBeforeTheRobotWaitsForIt) {
    Start({{"LoneButton.json", R"({"type": "Template", "children": {"Fill": {"behaviours": {"Image": {}}}},
              "behaviours": {"AttackButton": {}}})"}});
    // The reference is taken first, because the robot does not count as the player while the flag
    // is off and could not be looked up then.
    GameEntity& robot = player();
    robot.setPlayer(false);
    const Image& fill = app().Instantiate("LoneButton").child(0).Get<Image>();
    robot.setPlayer(true);
    app().RunFor(0.1);

    AddDummy({0, 0, 5});
    // Nothing presses the button. The dummy gives the robot a target, and a fill above 0 shows
    // that the button has found the robot that came after it.
    EXPECT_TRUE(app().RunUntil([&] { return fill.fillAmount > 0; }, 2)) << "it shows the cooldown";
}

TEST_F(ControlsTest, InSlowMotionTimeCrawlsUntilTheThumbIsDown) {
    StartVariant("SlowMotion");
    app().RunFor(1);
    EXPECT_LT(Time::timeScale(), 0.5);
    Drag(up * 120.0f);
    app().RunFor(1);
    // The scale must be back at exactly 1 and not merely higher, so no trace of the slow motion
    // stays while the thumb steers.
    EXPECT_EQ(Time::timeScale(), 1);
    app().Touch(Phase::Up, thumb + up * 120.0f);
    app().RunFor(1);
    EXPECT_LT(Time::timeScale(), 0.5);
}

}  // namespace
}  // namespace Corvane::Testing
