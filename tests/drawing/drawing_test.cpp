/*
 * Draws sample scenes and judges the result by the colours of chosen pixels. A test starts an app
 * with a scene, changes something, captures a picture and then reads that picture at world points,
 * at offsets from widgets or by counting a colour. The picture is a snapshot while the camera and
 * widgets are read live, so a change has to be followed by a new capture before it can be checked.
 * Tests with their own content pass it in as JSON text, and the last one feeds touches to a tool
 * window lying over the game.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <imgui/imgui.h>

#include <cstdlib>

#include "engine/host/input.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/render/tool_gui.h"
#include "engine/widgets/ui_rect.h"
#include "support/test_app.h"

namespace Corvane::Testing {
namespace {

// The largest gap among red, green and blue, with alpha left out: (0.5, 0.2, 0.1) against (0.4,
// 0.2, 0.3) gives 0.2.
float Difference(const Color& a, const Color& b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

// Channels run from 0 to 1, so 0.09 allows about 23 steps of 255 in the worst channel. The hex
// text is dereferenced unchecked and must therefore be a valid colour.
MATCHER_P(IsAbout, hex, "") {
    *result_listener << "which is #" << arg.ToHex();
    return Difference(arg, *Color::FromHex(hex)) < 0.09f;
}

class Drawing : public testing::Test {
protected:
    // The app is built here and not with the fixture, because the extra files must be known before
    // its content loads. They join the sample folder, so a test's own scene can build on a sample
    // one.
    void Start(const std::string& scene, ContentFiles files = {}) {
        app.emplace(TestAppOptions{.files = std::move(files), .contentFolders = {SAMPLE_CONTENT_FOLDER}});
        app->Load(scene);
    }

    /// With BOLTYARD_PICTURES set to a folder, the pictures are kept there to look at.
    void Capture() {
        // Several tests change objects and capture at once without running a frame, so they count
        // on this call to draw the present state. It replaces the former picture; a colour needed
        // for a later comparison must be read first.
        picture = Graphics::Capture();
        if (const char* folder = std::getenv("BOLTYARD_PICTURES")) {
            const char* test = testing::UnitTest::GetInstance()->current_test_info()->name();
            // The counter keeps several captures of one test apart, as in Name0.png and Name1.png.
            picture.SavePng(fmt::format("{}/{}{}.png", folder, test, _captures++));
        }
    }

    // Reads whatever is visible at the pixel where the point projects, so something nearer to the
    // camera would be read in its place.
    Color At(const Vector3& point) const { return picture.ColorAt(Camera::main()->WorldToScreen(point)); }
    /// The offset is in the canvas's units, from the widget's centre.
    Color On(const std::string& widget, Vector2 offset) {
        // Two canvas units are taken as one pixel: an offset of {-200, 0} reads 100 pixels left of
        // the centre. Positive y points up.
        return picture.ColorAt(UIRect::Of(app->Named(widget)).screenCenter() + offset / 2.0f);
    }

    // Steps through whole pixels with the upper bounds excluded, so the default area covers a
    // frame of 540 by 960. The tolerance is tighter than that of IsAbout, which keeps similar
    // shades out of the count.
    int Count(const char* hex, const Rect& area = {{0, 0}, {540, 960}}) const {
        const Color color = *Color::FromHex(hex);
        int count = 0;
        for (float y = area.min.y; y < area.max.y; ++y) {
            for (float x = area.min.x; x < area.max.x; ++x) count += Difference(picture.ColorAt({x, y}), color) < 0.05f;
        }
        return count;
    }

    // Empty until Start has run; the helpers that look up widgets or the camera need it filled.
    std::optional<TestApp> app;
    Picture picture;

private:
    int _captures = 0;
};

TEST_F(Drawing, OneSceneShowsTheWorldItsEffectsAndTheInterface) {
    Start("SampleShowcase");
    // The object ends at x = -1 + 44 * 0.075 = 2.3. It passed the point checked for the trail, x =
    // 1.4, at frame 32, so what is seen there was left behind 12 frames earlier.
    for (int frame = 0; frame < 45; ++frame) {
        app->Named("Shot").transform().setPosition({-1 + frame * 0.075f, 0.6f, -2.6f});
        app->RunFrames();
    }
    Capture();

    EXPECT_THAT(picture.ColorAt({5, 800}), IsAbout("#141A33")) << "the void";
    EXPECT_THAT(At({2, 0, -0.4f}), IsAbout("#AEB9D6")) << "a lit floor keeps its own colour";
    EXPECT_THAT(At({0.8f, 0, 0.15f}), IsAbout("#6878AB")) << "the robot's shadow";
    EXPECT_THAT(At({1.4f, 0.6f, -2.6f}), IsAbout("#FF4D3D")) << "the trail";
    // Just the warm tint is required, red above blue by 0.3, and no exact colour.
    const Color sparks = At({1.8f, 0.4f, 1.6f});
    EXPECT_GT(sparks.r, sparks.b + 0.3f);

    EXPECT_THAT(On("Play", {-200, 0}), IsAbout("#6AB70F"));
    EXPECT_THAT(On("Play", {236, 91}), IsAbout("#141A33")) << "a corner stays round";
    EXPECT_THAT(On("Play", {-190, 80}), IsAbout("#6AB70F")) << "and does not stretch";
    EXPECT_THAT(On("Play", {0, -82}), IsAbout("#437309")) << "the lip is at the bottom";
    // The two samples enclose the end of the filled part, which must lie between 60 and 80 units
    // right of the centre.
    EXPECT_THAT(On("Bar", {60, 0}), IsAbout("#9B6BFF"));
    EXPECT_THAT(On("Bar", {80, 0}), IsAbout("#2A3166"));
    EXPECT_THAT(On("List", {-170, -140}), IsAbout("#4A5688"));
    EXPECT_THAT(On("List", {-170, -160}), IsAbout("#141A33")) << "the last row is cut off";
    for (const char* color : {"#FFFFFF", "#5BE36A", "#FFC933", "#000000"}) {
        EXPECT_GT(Count(color, {{0, 880}, {540, 940}}), 100) << color << " in the title";
    }

    // The world point is fixed before the animation goes on and is not computed again, so the
    // later difference comes from what moves through it. The old colour must be read before the
    // second capture replaces the picture.
    const Vector3 aboveHead = app->Named("Head").transform().position() + Vector3(0.2f, 1.3f, 0);
    const Color before = At(aboveHead);
    app->RunFor(1.1);
    Capture();
    EXPECT_GT(Difference(At(aboveHead), before), 0.15f) << "the animation lifts the head";
}

TEST_F(Drawing, EachMaterialPropertyChangesOnlyItsOwnRenderer) {
    // The ball is unlit, so the expected colours follow from its own #C04020 by arithmetic,
    // without any lighting.
    Start("SampleStage", {{"Ball.json", R"({"type": "Template", "behaviours": {"MeshRenderer": {
        "material": {"type": "Material", "shading": "Unlit"},
        "model": {"type": "Model", "shapes": [{"sphere": 0.6, "color": "#C04020"}]}}}})"}});
    using namespace MaterialProperty;
    // The second ball stays untouched as a control. The shadow point is the spot on the floor
    // where the shadow of the changed ball falls.
    const Vector3 changed(-1, 1, -1), other(1, 1, 1), shadow(-0.76f, 0, -0.34f);
    app->Instantiate("Ball", other);

    struct Case {
        std::function<void(MeshRenderer&)> change;
        const char* ball;
        bool hasShadow = true;
    };
    const char* floor = "#AEB9D6";
    // Worked from #C04020, or 192, 64, 32: halving red gives 96, which is #604020. Adding 0.5,
    // about 128, gives 320, 192 and 160, which clamps to #FFC0A0. The grey fits the weights 0.299,
    // 0.587 and 0.114: 57.4 + 37.6 + 3.6 is about 99, or 0x63. The floor as expected colour means
    // that the ball itself must not be seen.
    const Case cases[] = {
        {[](MeshRenderer& ball) {
             ball.material().SetColor(color, {0.5f, 1, 1});
         },
         "#604020"},
        {[](MeshRenderer& ball) { ball.material().SetFloat(additiveValue, 0.5f); }, "#FFC0A0"},
        {[](MeshRenderer& ball) { ball.material().SetFloat(desaturate, 1); }, "#636363"},
        {[](MeshRenderer& ball) {
             // A negative scale on one axis mirrors the mesh and reverses the winding of its
             // triangles. The ball must still be drawn, in its plain colour.
             ball.transform().setLocalScale({-1, 1, 1});
         },
         "#C04020"},
        {[](MeshRenderer& ball) { ball.material().SetFloat(dissolveAmount, 0.99f); }, floor, false},
        {[](MeshRenderer& ball) { ball.material().SetFloat(alpha, 0.02f); }, floor, false},
        {[](MeshRenderer& ball) { ball.shadows = ShadowCasting::Off; }, "#C04020", false},
        {[](MeshRenderer& ball) { ball.shadows = ShadowCasting::ShadowsOnly; }, floor},
    };
    for (const Case& entry : cases) {
        // The pointer difference is the index of the row, which a failure message then shows.
        SCOPED_TRACE(&entry - cases);
        SceneObject& ball = app->Instantiate("Ball", changed);
        entry.change(ball.Get<MeshRenderer>());
        Capture();
        EXPECT_THAT(At(changed + Vector3(-0.2f, 0, -0.2f)), IsAbout(entry.ball));
        // Both balls come from one template, so this fails if a change to one material reaches the
        // other ball.
        EXPECT_THAT(At(other), IsAbout("#C04020"));
        // The lit floor has a red of 0xAE, about 0.68, and a shadowed one 0x68, about 0.41; 0.55
        // lies between them.
        EXPECT_EQ(At(shadow).r < 0.55f, entry.hasShadow);
        // The next case puts its ball in the same place, so this one has to disappear first.
        ball.setActive(false);
    }

    MaterialProperties outline;
    outline.SetColor(outlineColor, {0, 1, 0});
    outline.SetFloat(outlineWidth, 4);
    app->Instantiate("Ball", changed).Get<MeshRenderer>().ApplyProperties(outline);
    Capture();
    // Bounded on both sides: a missing outline falls below the range, and green spreading far
    // beyond a thin ring rises above it.
    EXPECT_THAT(Count("#00FF00"), testing::AllOf(testing::Gt(900), testing::Lt(1600)));

    // The fog is complete at a distance of 5, so the ball must take on the fog colour entirely,
    // although its material is unlit.
    Graphics::atmosphere() = {.fogEnabled = true, .fogColor = {1, 0, 1}, .fogEnd = 5};
    Capture();
    EXPECT_THAT(At(other), IsAbout("#FF00FF"));
}

TEST_F(Drawing, ACrowdTakesAFewCallsAtEveryQualityLevel) {
    Start("SampleShowcase");
    // Sixteen robots stand in a grid of four by four, 1.5 apart and centred on the origin, from
    // -2.25 to 2.25.
    for (int i = 0; i < 16; ++i) {
        const int column = i % 4;
        const int row = i / 4;
        SceneObject& robot = app->Instantiate("SampleRobot", {column * 1.5f - 2.25f, 0, row * 1.5f - 2.25f});
        robot.transform().setRotation(Yaw(135));
        robot.ForEachInChildren<Renderer>([&](Renderer& piece) {
            // Odd robots dissolve and even ones brighten, by amounts from 0 to 15 / 24 = 0.625.
            // With the values differing from robot to robot, the limit on draw calls holds only if
            // such differences do not cost a call per robot.
            piece.material().SetFloat(i % 2 ? "_DissolveAmount" : "_AdditiveValue", i / 24.0f);
        });
    }
    app->RunFrames(10);

    Picture previous;
    for (int level = 0; level < Graphics::qualityLevelCount; ++level) {
        Graphics::setQualityLevel(level);
        Capture();
        EXPECT_LE(Graphics::statistics().drawCalls, 7);
        // A level must look different from the one before it, which shows that the setting took
        // effect. The first is compared with an empty picture.
        EXPECT_FALSE(picture.bytes == previous.bytes) << level;
        EXPECT_THAT(On("Play", {-200, 0}), IsAbout("#6AB70F"));
        EXPECT_THAT(At({2.9f, 0, -2.9f}), IsAbout("#AEB9D6"));
        previous = picture;
    }
}

TEST_F(Drawing, CamerasStackAndFeedTexturesAcrossAResizeAndAReboot) {
    // The Studio camera films the red sitter against blue into the Portrait texture, which the
    // Photo widget shows. The Top camera has a higher order and sees just the UI layer, where the
    // green beam lies at its own height of 100.
    Start("Layered", {{"Portrait.json", R"({"type": "RenderTexture", "size": 64})"}, {"Layered.json", R"({
        "base": "SampleStage", "children": {
          "Studio": {"position": [0, 50, -5], "behaviours": {"Camera": {"target": "Portrait", "background": "#0000FF"}}},
          "Sitter": {"position": [0, 51.5, 0], "behaviours": {"SpriteRenderer": {"facing": "Upright", "size": 5, "color": "#FF0000"}}},
          "Top": {"position": [0, 100, -5], "behaviours": {"Camera": {"order": 1, "isOrthographic": true, "layers": ["UI"]}}},
          "Beam": {"layer": "UI", "behaviours": {"LineRenderer": {
            "points": [[-2, 100, 0], [2, 100, 0]], "width": 1, "startColor": "#00FF00", "endColor": "#00FF00"}}},
          "Screen": {"behaviours": {"Canvas": {}}, "children": {"Photo": {"behaviours": {
            "UIRect": {"anchor": "top", "size": 400}, "RawImage": {"texture": "Portrait"}}}}}}})"}});
    // The first run checks the starting size, the second the state after a reboot and a resize.
    for (int run = 0; run < 2; ++run) {
        Capture();
        // Red above and blue below also fixes which way up the texture is shown.
        EXPECT_THAT(On("Photo", {0, 104}), IsAbout("#FF0000"));
        EXPECT_THAT(On("Photo", {0, -104}), IsAbout("#0000FF"));
        EXPECT_THAT(picture.ColorAt(Vector2(picture.size) / 2.0f), IsAbout("#00FF00"));
        // The floor still shows beside the beam, so the upper camera must not wipe what the main
        // camera drew.
        EXPECT_THAT(At({2, 0, -2}), IsAbout("#AEB9D6"));

        app->Reboot();
        app->Load("Layered");
        Capture();
        app->host().Resize({720, 960});
        app->RunFrames();
    }
    const TemporaryFolder folder;
    picture.SavePng(folder.path() / "frame.png");
    // The last capture follows the second reboot and precedes the second resize, so this size was
    // carried over the reboot.
    EXPECT_EQ(picture.size, Vector2Int(720, 960));
    EXPECT_TRUE(Picture::LoadPng(folder.path() / "frame.png").bytes == picture.bytes);
}

// ImGui applies the position and size to the next Begin, so they come first, and the pushed colour
// must be popped again. Button returns true in the frame of a click, which adds 1 to the count.
struct SampleTool : ToolWindow {
    void OnToolGui() override {
        ImGui::SetNextWindowPos({0, 0});
        ImGui::SetNextWindowSize({300, 200});
        ImGui::Begin("Tool");
        ImGui::PushStyleColor(ImGuiCol_Button, IM_COL32(255, 0, 0, 255));
        clicks += ImGui::Button("Press", {200, 100});
        ImGui::PopStyleColor();
        ImGui::End();
    }

    int clicks = 0;
};

TEST_F(Drawing, AToolIsDrawnOnTopAndKeepsItsTouchesFromTheGame) {
    Start("SampleStage");
    auto& tool = Scenes::Create("Tool").Add<SampleTool>();
    app->RunFrames(2);
    Capture();
    // Picture coordinates count upwards and ImGui's downwards: 860 of 960 is 100 below the top
    // edge, inside the button.
    const Vector2 button(40, 860);
    EXPECT_THAT(picture.ColorAt(button), IsAbout("#FF0000"));

    // A quick tap goes down and up between two frames.
    app->host().Send(TouchEvent{TouchEvent::Phase::Down, 0, button});
    app->Touch(TouchEvent::Phase::Up, button);
    const auto isPress = testing::Field(&TouchEvent::phase, TouchEvent::Phase::Down);
    EXPECT_THAT(Input::touchEvents(), testing::Not(testing::Contains(isPress)));
    // An ImGui button reports its click on the release, after a press it has already seen, so the
    // tap is given two frames to arrive.
    app->RunFrames(2);
    EXPECT_EQ(tool.clicks, 1);

    // This point is 760 below the top, well outside the window's height of 200, so the game must
    // receive the press.
    app->Touch(TouchEvent::Phase::Down, {270, 200});
    EXPECT_THAT(Input::touchEvents(), testing::Contains(isPress));
}

}  // namespace
}  // namespace Corvane::Testing
