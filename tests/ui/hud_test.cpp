/*
 * Changes the player, targets or room progress directly and checks what the bars, labels, arrows
 * and markers then show. HudTest boots the game and stays ahead of the run. Its helpers set up
 * entities and, where the display has to catch up, tick before the test reads a widget. The arrow
 * tests share MarkAt, whose new mark takes the place of the one before, so they count at most one
 * arrow. The later tests start play by taps, and the last boots a narrow stage of its own to
 * follow enemies, the exit and the return from play.
 */
#include "common/behaviours/pause_manager.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/time.h"
#include "engine/host/device.h"
#include "engine/widgets/label.h"
#include "engine/widgets/ui_rect.h"
#include "game_core/camera/camera_framing.h"
#include "game_core/state/game_state.h"
#include "ui/hud/danger_signs.h"
#include "ui/hud/player_bars.h"
#include "ui/hud/player_labels.h"
#include "ui/hud/poi_arrows.h"
#include "ui/hud/room_progress.h"
#include "ui/hud/world_markers.h"
#include "ui/screen_test.h"

namespace Corvane::Testing {
namespace {

using testing::ElementsAre;

/// Stays before the run, where no wave interferes: the display follows the game while it is hidden too.
class HudTest : public ScreenTest {
protected:
    void SetUp() override {
        Boot();
        Settle();
    }

    // Ticks once after both values are set, so a label can be read right after the call. Images
    // that move to their new value need a Settle as well.
    void SetHealth(float health, float maxHealth) {
        player().ReplaceMaxHealth(maxHealth);
        player().ReplaceHealth(health);
        Tick();
    }

    static GameEntity* AddTarget(Vector3 position) {
        GameEntity* target = game().CreateEntity();
        target->AddHealth(10);
        target->AddPosition(position);
        return target;
    }

    /// Something for an arrow to point at, which the camera shows at that point of the screen.
    GameEntity* MarkAt(Vector2 screenPoint) {
        // The mark is placed by projecting backwards: a screen point at depth 40 becomes the world
        // position that the camera shows there. Points beyond the screen's bounds work too, which
        // is how tests get a target out of sight.
        GameEntity* gate = game().CreateEntity();
        gate->AddPosition(Camera::main()->ScreenToWorld({screenPoint, 40}));
        In<POIArrowsController>("EdgeArrows").OnTargetGateChanged(gate);
        Tick();
        return gate;
    }

    const std::vector<SceneObject*>& arrows() { return app().Named("EdgeArrows").children(); }
};

// Health is cut to whole points before the percentage is taken, so 37.9 of 100 still reads 37%.
// The percentage itself is rounded, with halves going to the even number: 25 of 200 is 12.5 and
// reads 12%, while 75 of 200 is 37.5 and reads 38%.
TEST_F(HudTest, TheHealthBarFollowsWholePointsAndTheMaximum) {
    const PlayerHealthBar& bar = In<PlayerHealthBar>("RunScreen");
    const struct {
        float health, maxHealth;
        const char* text;
    } steps[] = {{37.2f, 100, "37%"}, {37.9f, 100, "37%"}, {38, 100, "38%"},
                 {38, 200, "19%"},    {25, 200, "12%"},    {75, 200, "38%"}};
    for (const auto& step : steps) {
        SetHealth(step.health, step.maxHealth);
        EXPECT_EQ(bar.percentageLabel->text(), step.text) << step.health << " of " << step.maxHealth;
    }

    // Only the maximum changes here. Health is still 75 from the last step, so 75 of 150 must give
    // one half in both the label and the fill.
    player().ReplaceMaxHealth(150);
    Settle();
    EXPECT_EQ(bar.percentageLabel->text(), "50%");
    EXPECT_FLOAT_EQ(bar.fillImage->fillAmount, 0.5f);
}

TEST_F(HudTest, TheHealthTextShowsBothNumbersInGeneralForm) {
    const Label& label = In<PlayerHealthLabel>("PauseOverlay").object().Get<Label>();
    // A product of floats, to show that the text stays at 117.7 without stray digits, while
    // 37.4321 beside it keeps all its decimals.
    const float raisedMaximum = 107 * 1.1f;
    const struct {
        float health, maxHealth;
        const char* text;
    } steps[] = {{100, 100, "Health: 100/100"},
                 {37.5f, 100, "Health: 37.5/100"},
                 {37.4321f, raisedMaximum, "Health: 37.4321/117.7"}};
    for (const auto& step : steps) {
        SetHealth(step.health, step.maxHealth);
        EXPECT_EQ(label.text(), step.text);
    }
}

TEST_F(HudTest, LowHealthPulsesUntilItIsHealed) {
    const CanvasGroup& frame = In<CanvasGroup>("DamageFrame");
    const CanvasGroup& heart = In<CanvasGroup>("Heart");
    SetHealth(5, 100);
    // Both signs must show at the same moment within a second: the frame visible and the heart
    // dimmed below 0.9.
    EXPECT_TRUE(app().RunUntil([&] { return frame.alpha > 0 && heart.alpha < 0.9f; }, 1));
    EXPECT_EQ(In<Image>("DamageFrame").color, (Color{1, 0, 0}));

    SetHealth(100, 100);
    // The pulse gets 1.5 seconds to die down. The next check passes only if RunUntil gives up,
    // meaning that neither sign stirs for two whole seconds.
    app().RunFor(1.5);
    EXPECT_FALSE(app().RunUntil([&] { return frame.alpha > 0 || heart.alpha < 1; }, 2));
}

TEST_F(HudTest, TheTargetMarkerFindsAnEnemyThatReusesTheDeadOnesEntity) {
    auto& marker = In<PlayerTargetDefenderIndicatorView>("TargetMarker");
    GameEntity* first = AddTarget({1, 0, 2});
    marker.OnTargetDefenderEntityId(&player(), first->id().value);
    EXPECT_TRUE(marker.indicator->object().isActive());

    first->setDestroy(true);
    Tick(3);
    EXPECT_FALSE(marker.indicator->object().isActive());

    GameEntity* second = game().CreateEntity();
    // Creates entities until the pool hands back the very object that was destroyed. The limit
    // keeps the loop finite, and the assertion after it stops the test if the object never came
    // back.
    for (int tries = 0; second != first && tries < 1000; ++tries) second = game().CreateEntity();
    ASSERT_EQ(second, first);
    second->AddHealth(10);
    second->AddPosition({5, 0, 6});
    // No tick follows, so the marker must show itself and move to the new position within this
    // call.
    marker.OnTargetDefenderEntityId(&player(), second->id().value);
    EXPECT_TRUE(marker.indicator->object().isActive());
    EXPECT_EQ(marker.transform().position(), Vector3(5, 0, 6));
}

TEST_F(HudTest, ArrowsSitOnTheMarginsAlsoOnACentreLine) {
    const auto& controller = In<POIArrowsController>("EdgeArrows");
    const Vector2 size = Device::screenSize();
    const Vector2 center = size / 2.0f;
    const float side = size.x * controller.sideOffsetNorm;
    // The first three targets lie straight above, below and left of the centre, where one part of
    // the direction is zero. The last has a slope of 400 / 800, so its arrow meets the right
    // margin center.x - side away from the centre and half that distance up.
    const struct {
        Vector2 target, arrow;
    } cases[] = {{{center.x, size.y * 2}, {center.x, size.y * (1 - controller.topOffsetNorm)}},
                 {{center.x, -50}, {center.x, size.y * controller.botOffsetNorm}},
                 {{-300, center.y}, {side, center.y}},
                 {center + Vector2(800, 400), {size.x - side, center.y + (center.x - side) / 2}}};
    for (const auto& [target, expected] : cases) {
        MarkAt(target);
        ASSERT_EQ(arrows().size(), 1u);
        const Transform& arrow = arrows()[0]->transform();
        EXPECT_LT(glm::distance(Vector2(arrow.position()), expected), 1) << target.x << ", " << target.y;
        // The arrow's right axis must point from the screen's centre to the target; 0.999 allows
        // it to be about 2.5 degrees off.
        EXPECT_GT(glm::dot(Vector2(arrow.right()), glm::normalize(target - center)), 0.999f);
    }

    MarkAt(center);
    EXPECT_TRUE(arrows().empty());
}

// Whatever the screen shows has no arrow, however close to an edge, a bar or a button it stands; what lies on an edge
// or past it has one.
TEST_F(HudTest, ArrowsPointOnlyAtWhatLiesOffTheScreen) {
    const auto& controller = In<POIArrowsController>("EdgeArrows");
    const Vector2 size = Device::screenSize();
    const Rect dash = UIRect::Of(app().Named("DashButton")).screenBounds();
    // Targets come in close pairs around the edge: 2 pixels inside the left side has no arrow,
    // half a pixel outside has one. The points around the dash button show that a covered place
    // still counts as seen.
    const struct {
        const char* where;
        Vector2 target;
        bool hasArrow;
    } cases[] = {{"near the top", {size.x / 2, size.y - 2}, false},
                 {"under the bars", {size.x / 3, size.y * 0.95f}, false},
                 {"under a button", dash.center(), false},
                 {"beside a button", {dash.min.x - 4, dash.center().y}, false},
                 {"below a button", {dash.center().x, dash.min.y / 2}, false},
                 {"near the left side", {2, size.y / 2}, false},
                 {"near the right side", {size.x - 2, size.y / 3}, false},
                 {"near the bottom", {size.x / 4, 2}, false},
                 {"just past the left edge", {-0.5f, size.y / 2}, true},
                 {"just past the right edge", {size.x + 0.5f, size.y / 2}, true},
                 {"just past the top", {size.x / 2, size.y + 0.5f}, true},
                 {"past the bottom", {size.x / 2, -3}, true}};
    for (const auto& [where, target, hasArrow] : cases) {
        MarkAt(target);
        EXPECT_EQ(arrows().size(), hasArrow ? 1u : 0u) << where;
    }
    // The border itself, which a projection lands on only by chance, counts as outside.
    for (const Vector2& border :
         {Vector2(0, size.y / 2), Vector2(size.x, size.y / 2), Vector2(size.x / 2, 0), Vector2(size.x / 2, size.y)}) {
        EXPECT_FALSE(controller.IsVisible(border)) << border.x << ", " << border.y;
    }
    EXPECT_TRUE(controller.IsVisible({0.5f, size.y - 0.5f}));
}

TEST_F(HudTest, RoomMarkersShowWhatIsDoneAndWhatIsAhead) {
    using enum StageWaveImage::WaveState;
    auto& hub = In<StageWaveImagesHub>("RunScreen");
    // Tells each marker's state by finding the state whose image it currently shows, so the list
    // follows the order of the markers.
    const auto states = [&] {
        std::vector<StageWaveImage::WaveState> shown;
        for (const StageWaveImage* marker : hub.object().FindAllInChildren<StageWaveImage>()) {
            for (const auto state : {Awaiting, Active, Done}) {
                if (marker->GetImage(state) == marker->object().Get<Image>().sprite) shown.push_back(state);
            }
        }
        return shown;
    };
    EXPECT_EQ(std::ssize(states()), stage().roomsToComplete().value);
    hub.SetProgress(3, 5);
    EXPECT_THAT(states(), ElementsAre(Done, Done, Done, Active, Awaiting));
    // Going from five rooms to three must also take away the two surplus markers, or the list
    // would be too long.
    hub.SetProgress(1, 3);
    EXPECT_THAT(states(), ElementsAre(Done, Active, Awaiting));
    EXPECT_FLOAT_EQ(UIRect::Of(hub.object().child(0)).width(), hub.rect().width() * 6 / 8);
    EXPECT_EQ(TextOf("StageNumber"), "01");
}

TEST_F(HudTest, LeavingTheAppPausesARunUntilTheOverlayHasFaded) {
    const auto leaveAndReturn = [&] {
        driver().SetFocus(false);
        driver().SetFocus(true);
    };
    leaveAndReturn();
    EXPECT_FALSE(IsVisible("PauseOverlay"));

    // From here a run is on, so losing the focus must pause it; before the run it did not.
    Tap("PlayButton");
    leaveAndReturn();
    // Tapped through the driver, without the wait that Tap adds, so the overlay is still fading
    // and time still stands at 0 when the focus is lost again.
    driver().Tap("PauseOverlay");
    EXPECT_EQ(Time::timeScale(), 0);
    leaveAndReturn();
    Settle();
    EXPECT_TRUE(PauseManager::isPaused()) << "the fade that was under way must not end the new pause";

    Tap("PauseOverlay");
    EXPECT_FALSE(IsVisible("PauseOverlay"));
    EXPECT_EQ(Time::timeScale(), 1);
}

TEST_F(HudTest, RetryLeadsFromAFailedStageBackToPlay) {
    Tap("PlayButton");
    EXPECT_FALSE(IsVisible("PlayButton"));
    EXPECT_TRUE(IsVisible("HealthBar"));
    // The two seconds let the defeat play out until the retry button can be tapped.
    player().ReplaceHealth(0);
    app().RunFor(2);
    Tap("RetryButton");
    EXPECT_FALSE(IsVisible("RetryButton"));
    EXPECT_FALSE(IsVisible("HealthBar"));
    Tap("PlayButton");
    EXPECT_EQ(TextOf("Percentage"), "100%");
}

using HudInAFightTest = ScreenTest;

// Uses ScreenTest directly, so HudTest's SetUp does not boot a run first. The arrows are told
// apart by colour alone: one in the enemy colour for each living enemy, then a single one in the
// gate colour once the room is cleared.
TEST_F(HudInAFightTest, TheWaveBarAndTheArrowsFollowTheEnemiesAndThenTheExit) {
    // So narrow that only the player is in sight.
    BootStage({{WaveOf(2)}, {WaveOf(1)}}, {}, {.screenSize = {10, 960}});
    // The framing is switched off and the field of view set by hand, so that what lies in sight
    // rests on fixed numbers.
    Scenes::Find<CameraFramingBehaviour>()->setEnabled(false);
    Scenes::Find<VirtualCamera>()->fieldOfView = 45;
    const auto& controller = In<POIArrowsController>("EdgeArrows");
    const auto arrowColors = [&] {
        std::vector<Color> colors;
        for (const SceneObject* arrow : controller.object().children()) colors.push_back(arrow->Get<Image>().color);
        return colors;
    };
    Image& waveFill = In<WaveProgressBar>("RunScreen").object().Get<Image>();
    const CanvasGroup& cleared = In<CanvasGroup>("RoomCleared");

    EnterGameplay();
    AwaitEnemies(2);
    Settle();
    EXPECT_THAT(arrowColors(), ElementsAre(controller.enemyArrowColor, controller.enemyArrowColor));

    (*game().GetGroup(GameMatcher::Enemy).begin())->setKilled(true);
    Settle();
    EXPECT_THAT(arrowColors(), ElementsAre(controller.enemyArrowColor));
    // One of the wave's two enemies is dead, hence one half.
    EXPECT_FLOAT_EQ(waveFill.OwnMaterial().GetFloat(MaterialProperty::progress), 0.5f);
    EXPECT_EQ(cleared.alpha, 0);

    ClearRoom();
    Settle();
    EXPECT_THAT(arrowColors(), ElementsAre(controller.gateArrowColor));
    EXPECT_EQ(cleared.alpha, 1);

    LeaveRoom();
    // A single tick is enough here: the arrows and the bar must reset on leaving the room, not
    // when the next wave arrives.
    Tick();
    EXPECT_THAT(arrowColors(), testing::IsEmpty());
    EXPECT_EQ(waveFill.OwnMaterial().GetFloat(MaterialProperty::progress), 0);

    AwaitEnemies(1);
    Settle();
    EXPECT_EQ(cleared.alpha, 0);
    // An enemy is still alive at this point, so it is the change of state that has to remove its
    // arrow.
    ChangeGameState(game(), GameState::PreGameplay);
    Settle();
    EXPECT_THAT(arrowColors(), testing::IsEmpty());
}

}  // namespace
}  // namespace Corvane::Testing
