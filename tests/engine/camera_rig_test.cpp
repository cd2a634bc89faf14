/*
 * Follows a hero with a virtual camera and checks where the real camera ends up. The fixture loads
 * a small scene and runs a frame, so the rig has already placed the camera when a test begins. One
 * test moves the hero by walking and by jumping; the other shakes the camera and extends it, and
 * expects it to return to its place.
 */
#include "engine/camera/camera_rig.h"

#include <gtest/gtest.h>

#include "engine/camera/virtual_camera.h"
#include "engine/render/camera.h"
#include "support/test_app.h"

namespace Corvane::Testing {
namespace {

// Ignores the stage and so adds 1 at whichever stage it is called. The test expects 2 in total
// after five frames, so the correction has to start afresh with a new frame.
class Lift : public Behaviour, public ICameraExtension {
    void AfterStage(CameraStage /*stage*/, CameraState& state) override { state.positionCorrection.y += 1; }
};

class CameraRigTest : public testing::Test {
protected:
    CameraRigTest() {
        app.Load("View");
        app.RunFrames();
    }

    Transform& hero() { return app.Named("Hero").transform(); }
    static Vector3 eye() { return Camera::main()->transform().position(); }

    void ExpectHeroFramed() {
        // The rig's screenY of 0.4 counts from the top, which is 0.6 in a viewport counting from
        // the bottom. The third number is the camera distance of 30.
        EXPECT_LT(glm::distance(Camera::main()->WorldToViewport(hero().position()), Vector3(0.5f, 0.6f, 30)), 2e-3);
    }

    TestApp app{{.files = {{"View.json", R"({"type": "Scene", "children": {
        "Hero": {"position": [3, 0, 4], "behaviours": {"ImpulseSource": {"amplitude": [0.5, 0.5, 0]}}},
        "Eye": {"tag": "MainCamera", "behaviours": {"Camera": {}}},
        "Rig": {"rotation": [50, -45, 0], "behaviours": {
            "VirtualCamera": {"followTarget": "Hero", "fieldOfView": 30},
            "FramingFollow": {"cameraDistance": 30, "screenY": 0.4}}}}})"}}}};
};

TEST_F(CameraRigTest, TrailsAWalkerSteadilyCatchesUpAndCutsToAJump) {
    ExpectHeroFramed();
    // Measured while the hero is framed exactly, so that later any departure from it is the
    // camera's lag.
    const float offset = eye().x - hero().position().x;
    for (int frame = 0; frame < 100; ++frame) {
        // Frame times go 0.04, 0.01, 0.01 and round again, but the lag has to stay at the same
        // 0.543. The first 60 frames, 1.2 seconds, are left for it to settle.
        const float seconds = frame % 3 == 0 ? 0.04f : 0.01f;
        hero().setPosition(hero().position() + Axis::right * 5.0f * seconds);
        app.RunFrame(seconds);
        if (frame < 60) continue;
        ASSERT_NEAR(hero().position().x + offset - eye().x, 0.543, 2e-3);
    }
    app.RunFor(1);
    ExpectHeroFramed();

    // A jump this long must be cut to within a frame, with no trailing.
    hero().setPosition({-40, 0, 0});
    app.RunFrames();
    ExpectHeroFramed();

    // A step too short to cut by itself is cut to when asked.
    hero().setPosition({-38, 0, 0});
    app.Named("Rig").Get<FramingFollow>().Cut();
    app.RunFrames();
    ExpectHeroFramed();
}

TEST_F(CameraRigTest, ImpulsesAndExtensionsDisplaceTheCameraWithoutAddingUp) {
    const Vector3 rest = eye();
    for (int i = 0; i < 10; ++i) app.Named("Hero").Get<ImpulseSource>().GenerateImpulse();
    // The shake has to play on without its source, and the camera must stay put although its
    // target is gone.
    app.Named("Hero").Destroy();
    float farthest = 0;
    for (int frame = 0; frame < 20; ++frame) {
        app.RunFrames();
        farthest = std::max(farthest, glm::distance(eye(), rest));
    }
    EXPECT_GT(farthest, 0.2f);
    // One impulse of (0.5, 0.5, 0) has a length of about 0.707. Ten of them added together would
    // reach about 7.
    EXPECT_LT(farthest, 0.71f);
    EXPECT_EQ(eye(), rest);

    CameraRig::activeCamera()->object().Add<Lift>();
    app.RunFrames(5);
    EXPECT_EQ(eye(), rest + Axis::up * 2.0f);
}

}  // namespace
}  // namespace Corvane::Testing
