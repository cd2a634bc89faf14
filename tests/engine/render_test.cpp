#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/lines.h"
#include "engine/render/model.h"
#include "engine/render/particle_system.h"
#include "support/test_app.h"

namespace Corvane::Testing {
namespace {

ContentFiles ModelOf(const std::string& shape) {
    return {{"Piece.json", R"({"type": "Model", "shapes": [)" + shape + "]}"}};
}

ContentFiles ObjectWith(const std::string& behaviours) {
    return {{"Thing.json", R"({"type": "Template", "behaviours": {)" + behaviours + "}}"}};
}

// A hole or a face that is turned inward spoils the volume, measured from a point well outside.
TEST(Model, EveryPrimitiveEnclosesItsVolume) {
    constexpr float pi = glm::pi<float>();
    const std::pair<const char*, float> cases[] = {
        {R"("box": [1, 2, 3])", 6},
        {R"("box": 2, "bevel": 9, "round": 6)", 4 * pi / 3},
        {R"("box": 2, "taper": [0.5, 1])", 6},
        {R"("wedge": [1, 2, 3])", 3},
        {R"("sphere": [1, 2, 1])", 8 * pi / 3},
        {R"("dome": 1)", 2 * pi / 3},
        {R"("cylinder": [1, 2], "axis": "x", "bevel": 0.05)", 2 * pi},
        {R"("cone": [1, 0, 3])", pi},
        {R"("capsule": [1, 4])", 10 * pi / 3},
        {R"("torus": [2, 0.5], "round": 6)", pi * pi},
        {R"("tube": [2, 1, 1], "sides": 4)", 6},
        {R"("lathe": [[0, 0], [2, 0], [2, 1], [1, 1], [1, 2], [0, 2]])", 5 * pi},
        {R"("prism": [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], "depth": 2, "bevel": 0.03)", 6},
        {R"("box": 1, "at": [3, 0, 0], "mirror": true, "around": 3, "repeat": [2, 0, 2, 0])", 12},
    };
    for (const auto& [shape, expected] : cases) {
        TestApp app(
            {.files = ModelOf(std::string(R"({"at": 5, "bevel": 0, "sides": 64, "group": [{)") + shape + "}]}")});
        const Mesh& mesh = AssetLibrary::Get<Model>("Piece").geometry().opaque;
        const auto corner = [&](std::size_t index) { return glm::dvec3(mesh.vertices[mesh.indices[index]].position); };
        double volume = 0;
        for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
            volume += glm::dot(corner(i), glm::cross(corner(i + 1), corner(i + 2))) / 6;
        }
        EXPECT_NEAR(volume, expected, expected * 0.04) << shape;
    }
}

TEST(Model, AMistakeIsNamedAtStartUp) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"box": 1, "sphere": 1})", "exactly one"},
        {R"({"box": [1, 0, 1]})", "positive"},
        {R"({"group": [{"box": 1, "color": "teal"}]})", "teal"},
        {R"({"model": "Piece"})", "contains itself"},
    };
    for (const auto& [shape, message] : cases) {
        const ContentFiles files = ModelOf(shape);
        EXPECT_THAT([&] { TestApp({.files = files}); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr(message)));
    }
}

TEST(Camera, ConvertsBetweenTheWorldAndTheScreen) {
    TestApp app({.files = ObjectWith(R"("Camera": {"fieldOfView": 90})")});
    Camera& camera = app.Instantiate("Thing", {0, 10, 0}).Get<Camera>();
    camera.transform().setRotation(FromEuler({90, 0, 0}));
    const Vector3 point(1, 0, 5);
    EXPECT_LT(glm::distance(camera.WorldToScreen(point), Vector3(318, 720, 10)), 0.01f);
    EXPECT_LT(camera.WorldToScreen({0, 12, 1}).z, 0);

    camera.minAspect = 1;
    EXPECT_NEAR(camera.WorldToViewport({10, 0, 0}).x, 1, 1e-4);
    for (const bool isOrthographic : {false, true}) {
        camera.isOrthographic = isOrthographic;
        const Vector3 onScreen = camera.WorldToScreen(point);
        const Vector4 drawn = camera.worldToClip() * Vector4(point, 1);
        EXPECT_LT(glm::distance((Vector2(drawn) / drawn.w + 1.0f) * Vector2(270, 480), Vector2(onScreen)), 0.01f);
        EXPECT_LT(glm::distance(camera.ScreenToWorld(onScreen), point), 1e-3f);
        EXPECT_LT(glm::distance(camera.ScreenToPlane(onScreen, {}, Axis::up).value(), point), 1e-3f);
    }
}

TEST(Particles, APooledEffectBurstsOnceWhereItWasPutAndLeavesTheRunAlone) {
    TestApp app(
        {.files = ObjectWith(R"("ParticleSystem": {"burst": 5, "rate": 20, "duration": 0.52, "lifetime": 1})")});
    RandomStream untouched(1);
    SceneObject& effect = app.Instantiate("Thing");
    auto& system = effect.Get<ParticleSystem>();
    for (const Vector3& place : {Vector3(3, 0, 0), Vector3(0, 0, 7)}) {
        effect.setActive(true);
        effect.transform().setPosition(place);
        system.Play();
        app.RunFrames();
        EXPECT_THAT(system.particles(), testing::Each(testing::Field(&Particle::position, place)));
        EXPECT_EQ(system.particles().size(), 5);

        Time::setTimeScale(0);
        app.RunFor(2);
        Time::setTimeScale(1);
        app.RunFor(0.9);
        EXPECT_EQ(system.particles().size(), 15);
        app.RunFor(0.13);
        EXPECT_LE(system.particles().size(), 10);
        effect.setActive(false);
    }
    EXPECT_EQ(Random::NextBits(), untouched.NextBits());
}

TEST(Trail, SaysWhenItComesIntoViewAndRunsOutBehindAnObjectAtRest) {
    TestApp app({.files = ObjectWith(R"("TrailRenderer": {"time": 0.2, "isEmitting": false})")});
    Scenes::Create("Eye").Add<Camera>();
    auto& trail = app.Instantiate("Thing", {0, 0, -5}).Get<TrailRenderer>();
    trail.becameVisible.Add(trail, [&] { trail.isEmitting = true; });
    app.RunFrames(2);
    EXPECT_FALSE(trail.hasFlatGeometry());

    trail.transform().setPosition({0, 0, 5});
    app.RunFrames(2);
    EXPECT_TRUE(trail.hasFlatGeometry());
    trail.isEmitting = false;
    app.RunFor(0.3);
    EXPECT_FALSE(trail.hasFlatGeometry());
}

}  // namespace
}  // namespace Corvane::Testing
