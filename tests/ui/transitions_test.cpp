#include "engine/camera/camera_rig.h"
#include "engine/camera/virtual_camera.h"
#include "engine/render/camera.h"
#include "game_core/map/map_exit_view.h"
#include "game_core/map/room_grid.h"
#include "game_core/map/room_markers.h"
#include "gameplay/skills/skill.h"
#include "ui/controls/skill_button_view.h"
#include "ui/screen_test.h"
#include "ui/screens/room_curtain.h"

namespace Corvane::Testing {
namespace {

class TransitionTest : public ScreenTest {
protected:
    /// Runs frame by frame until the room that stands now has been replaced and the curtain has lifted again, and
    /// checks every frame on the way: it shows nothing but the void, or the room that stands then, with the robot at
    /// the spot where the room put it and the camera on the robot; the old room's door as it was for as long as the
    /// old room shows; and the lobby neither over the room that is left nor under the failure panel.
    void ExpectEveryFrameTrueUntilTheNextRoomShows() {
        const Ref<RoomGrid> oldRoom = Scenes::Find<RoomGrid>();
        const Ref<MapExitView> oldDoor = Scenes::Find<MapExitView>();
        const bool wasDoorOpen = oldDoor->openEffect->isActive();
        const bool wasInLobby = IsVisible("PlayButton");
        bool wasCovered = false;
        for (int frame = 1; frame <= 100; ++frame) {
            Tick();
            const RoomGrid* room = Scenes::Find<RoomGrid>();
            const float cover = curtain().cover();
            wasCovered |= cover == 1;
            ASSERT_FALSE(IsVisible("PlayButton") && IsVisible("RetryButton"))
                << "frame " << frame << ": the lobby shows with the failure panel";
            if (oldRoom && room == oldRoom.get()) {
                if (cover < 1) {
                    ASSERT_EQ(oldDoor->openEffect->isActive(), wasDoorOpen)
                        << "frame " << frame << ": the door changes in sight as the room is left";
                    ASSERT_TRUE(wasInLobby || !IsVisible("PlayButton"))
                        << "frame " << frame << ": the lobby opens over the room that is left";
                }
                continue;
            }
            if (cover == 1) continue;

            ASSERT_TRUE(room) << "frame " << frame << ": the robot is shown in the void";
            const Vector3 spawnPoint = Scenes::Find<PlayerSpawnPoint>()->transform().position();
            const Vector3 shown = player().view().view->transform().position();
            ASSERT_LT(glm::distance(shown, spawnPoint), 0.01f)
                << "frame " << frame << ": the new room shows the robot away from its spawn point";
            ASSERT_LT(glm::distance(CameraAim(), ScreenPlaceOfTarget()), 0.02f)
                << "frame " << frame << ": the camera is not on the robot";
            if (cover == 0) break;
        }
        EXPECT_TRUE(wasCovered) << "the change was not covered";
        EXPECT_FALSE(oldRoom) << "the room was not replaced";
        EXPECT_EQ(curtain().cover(), 0) << "the curtain did not lift";
    }

    RoomCurtain& curtain() { return In<RoomCurtain>("RoomCurtain"); }

    void TapWithinTheNextFrame(const std::string& name) { driver().SendTap(Playtest::TouchPointOf(name).value(), 9); }

private:
    /// Where the camera shows what it follows, from the left and from the bottom.
    static Vector2 CameraAim() {
        const VirtualCamera& camera = *CameraRig::activeCamera();
        return Vector2(Camera::main()->WorldToViewport(camera.followTarget->position()));
    }

    static Vector2 ScreenPlaceOfTarget() {
        const auto& framing = CameraRig::activeCamera()->object().Get<FramingFollow>();
        return {framing.screenX, 1 - framing.screenY};
    }
};

std::string RoomOf(const std::string& row) {
    return R"({"base": "Room", "behaviours": {"RoomGrid": {"rows": [")" + row + R"("]}}})";
}

// The next room's spawn point is only two units from where the robot stands, too near for the camera to cut by
// itself.
TEST_F(TransitionTest, ARoomChangeShowsTheNewRoomOnlyWithTheRobotAtItsSpawnPointAndTheCameraOnIt) {
    Boot({{"Room02.json", RoomOf("PeX#")}});
    PlacePlayer({-1, 0, 0});
    app().RunFor(1);

    stage().ReplaceRoomsToComplete(10);
    stage().ReplaceRoomsCompleted(1);
    ExpectEveryFrameTrueUntilTheNextRoomShows();
    EXPECT_EQ(game().loadedMapName().value, "Room02");
}

// The robot walks into the exit in the very tick its last wave is beaten.
TEST_F(TransitionTest, ARoomLeftAtOnceTakesItsOpenDoorAlongUnderTheCurtain) {
    BootStage({{WaveOf(1)}, {WaveOf(1)}});
    EnterGameplay();
    ClearRoom();
    ASSERT_TRUE(Scenes::Find<MapExitView>()->openEffect->isActive());

    PlacePlayer(game().mapExitEntity()->position().value);
    ExpectEveryFrameTrueUntilTheNextRoomShows();
    EXPECT_EQ(stage().roomsCompleted().value, 1);
}

TEST_F(TransitionTest, TheLobbyAfterAStageAndARetryOpenOnTheRobotAtTheSpawnPoint) {
    BootStage({{WaveOf(1)}});
    EnterGameplay();
    ClearRoom();
    PlacePlayer(game().mapExitEntity()->position().value);
    ExpectEveryFrameTrueUntilTheNextRoomShows();
    EXPECT_TRUE(IsVisible("PlayButton"));
    EXPECT_EQ(stage().level().value, 2);

    Tap("PlayButton");
    PlacePlayer(pitCenter + Vector3(0, 0, 4));
    driver().RunCommand("Suicide");
    // Long enough for the failure panel to have faded in whole.
    app().RunFor(2);
    TapWithinTheNextFrame("RetryButton");
    ExpectEveryFrameTrueUntilTheNextRoomShows();
    EXPECT_TRUE(IsVisible("PlayButton"));
}

// A run that ends with its skills half charged has them charged afresh in the lobby, out of sight.
TEST_F(TransitionTest, TheFirstFramesOfARunShowNoPercentageOverAFullSkill) {
    BootStage({{WaveOf(1)}});
    EnterGameplay();
    for (GameEntity* skill : game().GetGroup(GameMatcher::Skill)) {
        skill->ReplaceSkillCooldown(skill->skill().value->delay / 2);
    }
    app().RunFor(0.5);
    const std::vector<SkillFillView*> fills = Scenes::FindAll<SkillFillView>();
    ASSERT_EQ(fills.size(), 3u);
    for (const SkillFillView* fill : fills) ASSERT_EQ(fill->label->text(), "50%");

    driver().RunCommand("Suicide");
    Await([] { return IsVisible("RetryButton"); });
    driver().Tap("RetryButton");
    Await([] { return Playtest::TouchPointOf("PlayButton").has_value(); });
    driver().Tap("PlayButton");
    for (int frame = 1; frame <= 20; ++frame) {
        for (const SkillFillView* fill : fills) {
            if (Widgets::IsVisible(UIRect::Of(fill->label->object()))) {
                ASSERT_EQ(fill->label->color.a, 0) << "frame " << frame << ": " << fill->label->text();
            }
        }
        Tick();
    }
}

}  // namespace
}  // namespace Corvane::Testing
