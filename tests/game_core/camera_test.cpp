#include "engine/render/camera.h"

#include "engine/camera/virtual_camera.h"
#include "engine/core/time.h"
#include "engine/widgets/controls.h"
#include "game_core/camera/camera_framing.h"
#include "game_core/camera/camera_settings_debug.h"
#include "game_core/camera/camera_shake.h"
#include "game_core/camera/camera_system.h"
#include "game_support/game_test.h"

namespace Corvane::Testing {
namespace {

class CameraTest : public GameTest {
protected:
    bool ShakesWithin(int frames) {
        const Vector3 rest = Camera::main()->transform().position();
        float farthest = 0;
        for (int frame = 0; frame < frames; ++frame) {
            Tick();
            farthest = std::max(farthest, glm::distance(rest, Camera::main()->transform().position()));
        }
        return farthest > 0.02f;
    }
};

TEST_F(CameraTest, OnlyAFallOfHealthJoltsTheCamera) {
    Boot({{"Jolter.json",
           R"({"type": "Template", "behaviours": {"ImpulseSource": {}, "GenerateImpulseOnHealthLost": {}}})"}});
    GameEntity& robot = *game().CreateEntity();
    robot.AddMaxHealth(100);
    robot.AddHealth(100);
    robot.AddLoadViewRequest(&AssetLibrary::Get<Template>("Jolter"));
    Tick(200);

    for (const auto& [health, jolts] : {std::pair{80.0f, true}, {90.0f, false}, {85.0f, true}}) {
        robot.ReplaceHealth(health);
        EXPECT_EQ(ShakesWithin(25), jolts) << health;
    }
    Scenes::Find<CameraShakeExtension>()->StartShake();
    EXPECT_TRUE(ShakesWithin(50));
    EXPECT_FALSE(ShakesWithin(5));
}

TEST_F(CameraTest, ThePanelTunesTheCameraAndStopsTheGameOnlyWhileItShows) {
    Boot();
    Tick(5);
    driver().RunCommand("ShowCameraEditor true");
    driver().RunCommand("ShowCameraEditor true");
    EXPECT_EQ(Time::timeScale(), 0);

    app().Tap(UIRect::Of(Scenes::Find<CameraSettingsDebug>()->distanceSlider->object()).screenCenter());
    Tick();
    EXPECT_NEAR(Scenes::Find<FramingFollow>()->cameraDistance, 60, 0.5f);

    driver().RunCommand("ShowCameraEditor false");
    EXPECT_EQ(Time::timeScale(), 1);
}

// The rectangle around the followed point is seen whole and just so on any shape of screen: the taller one sees further
// up and down, the wider one, once the rectangle's depth is what limits it, further to the sides.
TEST_F(CameraTest, TheFramedGroundJustFitsEveryShapeOfScreen) {
    // What each sees across and up the screen at the followed point.
    std::vector<Vector2> reaches;
    for (const Vector2Int& size : {Vector2Int(540, 960), Vector2Int(540, 1260), Vector2Int(768, 1024)}) {
        Boot({}, {.screenSize = size});
        auto& ground = *Scenes::Find<CameraFramingBehaviour>();
        ground.width = 13;
        Tick();
        const Camera& camera = *Camera::main();
        const auto& framing = *Scenes::Find<FramingFollow>();
        const Vector3 focus = camera.ViewportToWorld({framing.screenX, 1 - framing.screenY, framing.cameraDistance});
        const Vector3 across = camera.transform().right();
        const Vector3 ahead = glm::normalize(Flattened(camera.transform().forward()));
        float outermost = 0;
        for (const float side : {-0.5f, 0.5f}) {
            for (const float along : {-ground.behind, ground.ahead}) {
                const Vector3 corner = focus + across * side * ground.width + ahead * along;
                const Vector2 fromCenter = Vector2(camera.WorldToViewport(corner)) - 0.5f;
                outermost = std::max({outermost, std::abs(fromCenter.x), std::abs(fromCenter.y)});
            }
        }
        EXPECT_NEAR(outermost, 0.5f, 1e-3f) << size.x << "x" << size.y;

        reaches.push_back(camera.HalfExtentsAt(framing.cameraDistance));
        Shutdown();
    }
    const Vector2 phone = reaches[0], tall = reaches[1], wide = reaches[2];
    EXPECT_NEAR(tall.x, phone.x, 0.01f);
    EXPECT_GT(tall.y, phone.y * 1.2f);
    EXPECT_GT(wide.x, phone.x * 1.2f);
}

// A followed point low on the screen would look far past the room's end, so a run raises it, the more on a taller
// screen, gliding to it from the menu's place; the menu keeps the place of the content.
TEST_F(CameraTest, ARunRaisesTheFollowedPointTheMoreOnATallerScreen) {
    for (const auto& [size, inPlay] :
         {std::pair{Vector2Int(540, 1260), 0.49f}, {Vector2Int(540, 960), 0.54f}, {Vector2Int(768, 1024), 0.55f}}) {
        SCOPED_TRACE(size.y);
        Boot({}, {.screenSize = size});
        Tick();
        const auto& framing = *Scenes::Find<FramingFollow>();
        EXPECT_NEAR(framing.screenPoint().y, 0.64f, 1e-3f);

        EnterGameplay();
        Tick(3);
        EXPECT_GT(framing.screenPoint().y, inPlay + 0.002f) << "it glides";
        app().RunFor(1);
        EXPECT_NEAR(framing.screenPoint().y, inPlay, 2e-3f);
        Shutdown();
    }
}

TEST_F(CameraTest, TheCameraSystemTurnsTheListenersToTheCamera) {
    Boot({{"Sign.json", R"({"type": "Template", "behaviours": {"FaceTowardsMainCamera": {}}})"}});
    SceneObject& sign = app().Instantiate("Sign");
    sign.transform().setRotation(Yaw(90));
    CameraSystem cameraSystem(contexts());
    cameraSystem.Execute();
    EXPECT_GT(glm::dot(sign.transform().rotation(), Camera::main()->transform().rotation()), 0.999f);
}

}  // namespace
}  // namespace Corvane::Testing
