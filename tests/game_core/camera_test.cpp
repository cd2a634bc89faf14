#include "engine/render/camera.h"

#include "engine/camera/virtual_camera.h"
#include "engine/core/time.h"
#include "engine/widgets/controls.h"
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
