/*
 * Tests the renderer's models, camera, particles and trails, and the roster that keeps members in
 * order of their ids. ModelOf and ObjectWith wrap a piece of JSON into a content file, a TestApp
 * loads it, and the test takes a component out and runs frames before it looks at the state. The
 * time scale is shared by the whole engine, so the test that stops it sets it back before going
 * on. The roster test needs no app.
 */
#include <gmock/gmock.h>

#include "engine/core/roster.h"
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
    // The expected volumes come from the solids' formulas. A bevel of 9 is more than a box of side
    // 2 can take, so the box ends as a sphere of radius 1. Four sides make the tube square: 8
    // outside minus 2 inside leaves 6. The last box is doubled by the mirror, tripled by around
    // and doubled by repeat, 12 in all.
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
        // The group moves the shape off the origin, and its bevel and sides hold for the shape
        // inside unless that sets its own.
        TestApp app(
            {.files = ModelOf(std::string(R"({"at": 5, "bevel": 0, "sides": 64, "group": [{)") + shape + "}]}")});
        const Mesh& mesh = AssetLibrary::Get<Model>("Piece").geometry().opaque;
        const auto corner = [&](std::size_t index) { return glm::dvec3(mesh.vertices[mesh.indices[index]].position); };
        double volume = 0;
        for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
            // Signed volume of the tetrahedron between the origin and one triangle. Faces turned
            // away from the origin add and those turned towards it subtract, so a closed surface
            // sums to its own volume wherever it stands.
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
    // From 10 up, looking straight down at 90 degrees, half the view's height spans 10 units. The
    // point lies 5 towards the top, so y is 0.75 * 960 = 720; x is 0.5 + 1 / 11.25 of 540, or 318.
    // The third number is the distance ahead.
    EXPECT_LT(glm::distance(camera.WorldToScreen(point), Vector3(318, 720, 10)), 0.01f);
    EXPECT_LT(camera.WorldToScreen({0, 12, 1}).z, 0);

    // The screen of 540 by 960 is narrower than an aspect of 1, so the view widens until 10 units
    // to the side, at distance 10, meet the right edge.
    camera.minAspect = 1;
    EXPECT_NEAR(camera.WorldToViewport({10, 0, 0}).x, 1, 1e-4);
    for (const bool isOrthographic : {false, true}) {
        camera.isOrthographic = isOrthographic;
        const Vector3 onScreen = camera.WorldToScreen(point);
        const Vector4 drawn = camera.worldToClip() * Vector4(point, 1);
        // After the division by w the range is -1 to 1, so adding 1 and multiplying by half the
        // screen gives pixels. This ties worldToClip to WorldToScreen in both projections.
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
        // The second round reuses the object after it was switched off, so particles or a position
        // left over from the first would fail the checks below.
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
        // The burst gives 5, and 0.52 seconds at a rate of 20 give 10 more. Once the burst has
        // passed its lifetime of 1 second, at most those 10 are left.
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
    // The object stands still, so the trail has to run out by time alone: 0.3 seconds outlast its
    // 0.2.
    app.RunFor(0.3);
    EXPECT_FALSE(trail.hasFlatGeometry());
}

// Only busy systems are advanced, so a quiet one must come back to life by any way that makes it busy.
TEST(Particles, ASystemThatHasRunOutMovesAgainOnceItEmitsOrPlays) {
    TestApp app({.files = ObjectWith(
                     R"("ParticleSystem": {"playOnEnable": false, "burst": 3, "duration": 0.1, "lifetime": 0.2})")});
    auto& system = app.Instantiate("Thing").Get<ParticleSystem>();
    const auto ages = [&] {
        std::vector<float> ages;
        for (const Particle& particle : system.particles()) ages.push_back(particle.age());
        return ages;
    };
    app.RunFrames(3);
    EXPECT_TRUE(system.particles().empty());

    system.Emit(2);
    app.RunFor(0.1);
    // Age is a share of the lifetime: 0.1 of 0.2 seconds is about a half, while the seconds
    // themselves would stay below 0.3.
    EXPECT_THAT(ages(), testing::ElementsAre(testing::Gt(0.3f), testing::Gt(0.3f)));
    app.RunFor(0.2);
    EXPECT_TRUE(system.particles().empty());

    for (int round = 0; round < 2; ++round) {
        system.Play();
        app.RunFrames(2);
        EXPECT_EQ(system.particles().size(), 3) << round;
        EXPECT_THAT(ages(), testing::Each(testing::Gt(0.0f))) << round;
        app.RunFor(0.4);
        EXPECT_TRUE(system.particles().empty()) << round;
        EXPECT_FALSE(system.isEmitting()) << round;
    }
}

// The graphics stage keeps its renderers, trails and effects on rosters.
TEST(Roster, KeepsTheOldestFirstAndAMemberThatComesBackTakesItsPlace) {
    Roster<int> roster;
    int members[200] = {};
    const auto ids = [&] {
        std::vector<int> ids;
        for (const auto& [id, member] : roster) ids.push_back(id);
        return ids;
    };
    for (const int id : {5, 1, 9, 3}) roster.Add(id, &members[id]);
    EXPECT_THAT(ids(), testing::ElementsAre(1, 3, 5, 9));

    // Leaving while the roster is walked: the walk goes on past the vacant places.
    std::vector<int> walked;
    for (const auto& [id, member] : roster) {
        walked.push_back(id);
        // One removal lies ahead of the walk and one behind it: 5 must be skipped, and losing 1
        // must not make the walk miss or repeat a member.
        if (id == 3) roster.Remove(5);
        if (id == 3) roster.Remove(1);
    }
    EXPECT_THAT(walked, testing::ElementsAre(1, 3, 9));
    EXPECT_THAT(ids(), testing::ElementsAre(3, 9));
    EXPECT_EQ(roster.size(), 2);
    EXPECT_EQ(roster.rbegin()->first, 9);

    roster.Add(5, &members[5]);
    roster.Remove(42);
    roster.Remove(9);
    EXPECT_THAT(ids(), testing::ElementsAre(3, 5));

    // Many leave, and newcomers sweep their places out without losing anyone.
    for (int id = 10; id < 200; ++id) roster.Add(id, &members[id]);
    for (int id = 10; id < 190; ++id) roster.Remove(id);
    // Id 0 comes first although it joins last. With 3, 5 and the ten from 190 to 199 that makes
    // 13.
    roster.Add(0, &members[0]);
    std::vector<int> expected{0, 3, 5};
    for (int id = 190; id < 200; ++id) expected.push_back(id);
    EXPECT_THAT(ids(), testing::ElementsAreArray(expected));
    EXPECT_EQ(roster.size(), 13);
    EXPECT_FALSE(roster.empty());
}

}  // namespace
}  // namespace Corvane::Testing
