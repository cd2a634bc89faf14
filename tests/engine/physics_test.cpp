/*
 * Runs the physics against small rooms built from templates: bodies that move, slide and push,
 * triggers that report contacts, and ray and sphere queries. Nothing moves by itself here: a test
 * asks for a move, then calls Step, and only then reads positions or contact notes. Most expected
 * numbers follow from the shapes, above all from the robot's capsule, which has a radius of 0.5
 * and a height of 2. Where a body must rest or stay put, the tests compare exactly instead of
 * within a tolerance.
 */
#include "engine/physics/physics.h"

#include <gmock/gmock.h>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "support/test_app.h"

namespace Corvane::Testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Allows a small error for contacts that the solver settles; the message names the position found.
MATCHER_P(IsAt, expected, "") {
    *result_listener << "it is at " << arg.x << ", " << arg.y << ", " << arg.z;
    return glm::distance(arg, expected) < 2e-3f;
}

class ContactLog : public Behaviour, public IContactListener {
public:
    void OnContactBegin(Collider& other) override { _notes.push_back("+" + other.object().name()); }
    // The other collider may no longer exist when a contact ends, in which case the pointer is
    // null and the note reads "-gone".
    void OnContactEnd(Collider* other) override { _notes.push_back("-" + (other ? other->object().name() : "gone")); }
    // Empties the log as it returns it, so each check sees just the notes since the one before.
    std::vector<std::string> Take() { return std::exchange(_notes, {}); }

private:
    std::vector<std::string> _notes;
};

/// Takes the physics steps as a game's loop does, walking a body at 5 units a second.
class FixedLoop : public Behaviour {
public:
    Ref<Rigidbody> body;

private:
    void OnUpdate() override {
        // Time left over after the last whole step stays in _due for the next frame, so a frame
        // may take no step, one or several.
        for (_due += Time::unscaledDeltaTime(); _due >= Time::fixedDeltaTime(); _due -= Time::fixedDeltaTime()) {
            body->MoveTo(body->position() + Axis::right * 0.1f);
            Physics::Step(Time::fixedDeltaTime());
        }
    }

    float _due = 0;
};

class PhysicsTest : public testing::Test {
protected:
    // The template's box is centred half a unit up, so after scaling to height 2 the wall stands
    // on its position and reaches from y = 0 to 2.
    SceneObject& Wall(const Vector3& position, float width, float depth) {
        SceneObject& wall = app.Instantiate("Wall", position);
        wall.transform().setLocalScale({width, 2, depth});
        return wall;
    }

    Rigidbody& Robot(const Vector3& position) { return app.Instantiate("Robot", position).Get<Rigidbody>(); }
    ContactLog& Shot(const Vector3& position) { return app.Instantiate("Shot", position).Add<ContactLog>(); }

    static void Step() { Physics::Step(0.02f); }
    // Starts each step from where the last one left the body, so progress lost to a wall is not
    // made up later.
    static void Walk(Rigidbody& body, const Vector3& shift, int steps = 1) {
        for (int i = 0; i < steps; ++i) {
            body.MoveTo(body.position() + shift);
            Step();
        }
    }

    // Waves are paired with Shots alone, and neither Shots nor Waves are listed as meeting their
    // own kind; the contact tests depend on this.
    TestApp app{
        {.files = {
             {"EngineSettings.json", R"({"type": "EngineSettings", "layers": ["Walls", "Robots", "Shots", "Waves"]})"},
             {"LayerMatrix.json", R"({"type": "LayerMatrix", "meets": {"Robots": ["Robots", "Walls"],
                                              "Shots": ["Robots", "Walls", "Waves"]}})"},
             {"Wall.json", R"({"type": "Template", "layer": "Walls",
                                       "behaviours": {"BoxCollider": {"center": [0, 0.5, 0]}}})"},
             {"Robot.json", R"({"type": "Template", "layer": "Robots",
                                        "behaviours": {"CapsuleCollider": {"center": [0, 1, 0]}, "Rigidbody": {}}})"},
             {"Shot.json", R"({"type": "Template", "layer": "Shots",
                                       "behaviours": {"SphereCollider": {"radius": 0.1, "isTrigger": true}}})"},
             {"Wave.json", R"({"base": "Shot", "layer": "Waves"})"},
         }}};
};

TEST_F(PhysicsTest, MovedBodyStopsAtAThinWallWhileAPlacedOneGoesAnywhere) {
    Wall({5, 0, 0}, 0.1f, 20);
    Rigidbody& robot = Robot({});
    // One step covers 40 units, so checking the end position alone would miss the wall. Its near
    // face is at 4.95, and less the radius of 0.5 that gives 4.45.
    Walk(robot, {40, 0, 0});
    EXPECT_THAT(robot.position(), IsAt(Vector3(4.45f, 0, 0)));

    // Placing may put the body inside the wall, and the first step leaves it there. The step after
    // that pushes it out through the closer face, to 5.05 + 0.5 = 5.55.
    robot.Place({5.2f, 0, 0});
    Step();
    EXPECT_EQ(robot.position(), Vector3(5.2f, 0, 0));
    Step();
    EXPECT_THAT(robot.position(), IsAt(Vector3(5.55f, 0, 0)));

    // Setting the transform outside the physics wins over a move asked for in the same step.
    robot.transform().setPosition({});
    robot.MoveTo({6, 0, 0});
    Step();
    EXPECT_EQ(robot.position(), Vector3());
}

TEST_F(PhysicsTest, AColliderThatTurnsFromTriggerToSolidAndBackIsAWallOnlyWhileSolid) {
    BoxCollider& wall = Wall({5, 0, 0}, 0.1f, 20).Get<BoxCollider>();
    wall.isTrigger = true;
    Rigidbody& robot = Robot({});
    Walk(robot, {10, 0, 0});
    EXPECT_THAT(robot.position(), IsAt(Vector3(10, 0, 0)));

    wall.isTrigger = false;
    robot.Place({});
    Step();
    Walk(robot, {10, 0, 0});
    EXPECT_THAT(robot.position(), IsAt(Vector3(4.45f, 0, 0)));

    wall.isTrigger = true;
    Walk(robot, {10, 0, 0});
    // No longer held by the wall, the body goes the full 10 units on from 4.45.
    EXPECT_THAT(robot.position(), IsAt(Vector3(14.45f, 0, 0)));
}

TEST_F(PhysicsTest, BodySlidesOverTheSeamsOfAWallRestsInACornerAndDoesNotSqueezeThroughAGap) {
    // Ten boxes side by side form a wall with its face at z = 0.5 and a seam after each unit.
    for (float x = 0; x < 10; ++x) Wall({x, 0, 1}, 1, 1);
    Wall({9, 0, -2}, 1, 5);
    Rigidbody& robot = Robot({});
    Walk(robot, {0.13f, 0, 0.2f}, 50);
    // 50 steps of 0.13 make 6.5, so neither the seams nor the constant push into the wall cost any
    // progress.
    EXPECT_THAT(robot.position(), IsAt(Vector3(6.5f, 0, 0)));
    Walk(robot, {0.13f, 0, 0.2f}, 50);
    const Vector3 corner = robot.position();
    // The second wall's face at x = 8.5 stops the body at 8, short of the 13 that the steps add up
    // to.
    EXPECT_THAT(corner, IsAt(Vector3(8, 0, 0)));
    Step();
    EXPECT_EQ(robot.position(), corner);

    // This wall ends at z = -0.3, which leaves a gap of 0.8 to the other one, narrower than the
    // body's width of 1.
    Wall({3, 0, -2.3f}, 1, 4);
    robot.Place({5, 0, 0});
    Walk(robot, {-0.3f, 0, 0}, 100);
    // At z = 0 the body touches the wall's corner at x = 3.5 when it is 0.4 away, at 3.9. The
    // bound leaves room for a little give under steady pressure.
    EXPECT_GT(robot.position().x, 3.7f);
}

TEST_F(PhysicsTest, BodiesThatAreSwitchedOffSitOutTheStepsUntilTheyAreBack) {
    const std::vector<Rigidbody*> robots{&Robot({}), &Robot({0, 0, 3}), &Robot({0, 0, 6}), &Robot({0, 0, 9})};
    const auto walkAll = [&] {
        for (Rigidbody* robot : robots) robot->MoveTo(robot->position() + Axis::right);
        Step();
        // The second frame shows the bodies where the step left them.
        app.RunFrame(0.02);
        app.RunFrame(0.02);
        std::vector<float> xs(robots.size());
        std::ranges::transform(robots, xs.begin(),
                               [](const Rigidbody* robot) { return robot->transform().position().x; });
        return xs;
    };
    robots[1]->object().setActive(false);
    robots[2]->object().setActive(false);
    // Off and on again before any step, which must neither lose the body nor enter it twice.
    robots[2]->object().setActive(true);
    // The second robot is still off and stays at 0; on its return below it goes on from there and
    // reaches 1 while the others reach 2.
    EXPECT_THAT(walkAll(), ElementsAre(1, 0, 1, 1));
    robots[1]->object().setActive(true);
    EXPECT_THAT(walkAll(), ElementsAre(2, 1, 2, 2));
}

TEST_F(PhysicsTest, BodiesPushEachOtherUnlessTheirLayersAreParted) {
    Wall({4, 0, 0}, 1, 20);
    Rigidbody& pusher = Robot({});
    Rigidbody& pushed = Robot({1.5f, 0, 0});
    Walk(pusher, {2, 0, 0}, 5);
    // The wall's face is at 3.5, so the pushed body stops at 3 and the pusher one body width
    // behind it, at 2.
    EXPECT_THAT(pushed.position(), IsAt(Vector3(3, 0, 0)));
    EXPECT_THAT(pusher.position(), IsAt(Vector3(2, 0, 0)));

    Physics::SetLayersMeet(Layer::Named("Robots"), Layer::Named("Robots"), false);
    // Within a step of 0.02 this velocity covers 2 units, enough to pass into the other body and
    // end at the same wall.
    pusher.setVelocity({100, 0, 0});
    Step();
    EXPECT_THAT(pusher.position(), IsAt(pushed.position()));

    pusher.setVelocity({});
    Physics::SetLayersMeet(Layer::Named("Robots"), Layer::Named("Robots"), true);
    // Both bodies start at the same point, which gives no direction to part in, and still have to
    // end one width apart.
    for (int i = 0; i < 5; ++i) Step();
    EXPECT_NEAR(glm::distance(pusher.position(), pushed.position()), 1, 1e-3);
}

TEST_F(PhysicsTest, CrowdThatIsThrownAboutStaysInItsRoomAndComesToRest) {
    for (const float side : {-4.0f, 4.0f}) {
        Wall({side, 0, 0}, 0.2f, 8);
        Wall({0, 0, side}, 8, 0.2f);
    }
    // A turned block in the middle adds slanted faces and corners to the square room.
    Wall({}, 1, 2).transform().setRotation(Yaw(30));
    RandomStream random(7);
    std::vector<Rigidbody*> crowd;
    crowd.reserve(20);
    // All twenty start on one spot, the hardest overlap to resolve.
    for (int i = 0; i < 20; ++i) crowd.push_back(&Robot({3, 0, 3}));

    for (int step = 0; step < 400; ++step) {
        for (Rigidbody* robot : crowd) {
            // The steady part drives the crowd into one corner while the random part throws each
            // body up to 2 units about, far more than a wall's thickness of 0.2.
            robot->MoveTo(robot->position() + Vector3(0.3f, 0, 0.3f) + Flattened(random.InsideUnitSphere()) * 2.0f);
        }
        Step();
        for (const Rigidbody* robot : crowd) {
            const Vector3 offset = glm::abs(robot->position());
            // The walls' inner faces are at 3.9, so a centre may reach 3.4; the rest is tolerance.
            // The height must stay exactly 0.
            ASSERT_TRUE(offset.x < 3.41f && offset.y == 0 && offset.z < 3.41f) << "step " << step;
        }
    }
    // Without further moves the crowd has 200 steps to settle, after which one more step must not
    // shift a single body.
    for (int step = 0; step < 200; ++step) Step();
    std::vector<Vector3> rest;
    rest.reserve(crowd.size());
    for (const Rigidbody* robot : crowd) rest.push_back(robot->position());
    Step();
    for (std::size_t i = 0; i < crowd.size(); ++i) EXPECT_EQ(crowd[i]->position(), rest[i]);
}

TEST_F(PhysicsTest, BodyIsShownAtAnEvenPaceAtAnyFrameRate) {
    FixedLoop& loop = Scenes::Create("Loop").Add<FixedLoop>();
    loop.body = &Robot({});
    for (const double rate : {30, 60, 144}) {
        for (int frame = 0; frame < 200; ++frame) {
            const float before = loop.body->transform().position().x;
            app.RunFrame(1 / rate);
            // The first frames are left out because the shown motion has yet to reach its even
            // pace.
            if (frame < 20) continue;
            // At 144 frames a second a step falls due in about every third frame. Showing raw
            // steps would give jumps of 0 or 0.1 instead of an even 0.035.
            ASSERT_NEAR(loop.body->transform().position().x - before, 5 / rate, 2e-3) << rate << " at " << frame;
        }
    }
}

TEST_F(PhysicsTest, ContactBeginsOncePerOverlapAndAgainAfterReuse) {
    ContactLog& robot = Robot({}).object().Add<ContactLog>();
    ContactLog& shot = Shot({0.3f, 1, 0});
    // A second shot out of the robot's reach, which must not appear in the robot's notes.
    Shot({5, 1, 0});
    Step();
    // The overlap lasts through a second step and must not be noted again.
    Step();
    EXPECT_THAT(shot.Take(), ElementsAre("+Robot"));
    EXPECT_THAT(robot.Take(), ElementsAre("+Shot"));

    // Off and on between two steps is what reuse from a pool looks like: the old contact has to
    // end and a new one begin, although nothing moved.
    shot.object().setActive(false);
    shot.object().setActive(true);
    Step();
    EXPECT_THAT(shot.Take(), ElementsAre("-Robot", "+Robot"));

    // Lands exactly on the other shot, but shots do not meet each other, so the end of the old
    // contact is the only note.
    shot.transform().setPosition({5, 1, 0});
    SceneObject& wave = app.Instantiate("Wave", {7, 1, 0});
    Step();
    EXPECT_THAT(shot.Take(), ElementsAre("-Robot"));
    // Scaling the radius from 0.1 to 2 lets the wave reach the shot 2 units away without either
    // having moved.
    wave.transform().setLocalScale(Vector3(20));
    Step();
    EXPECT_THAT(shot.Take(), ElementsAre("+Wave"));

    wave.Destroy();
    app.RunFrames();
    Step();
    EXPECT_THAT(shot.Take(), ElementsAre("-gone"));
}

TEST_F(PhysicsTest, FastTriggerMeetsWhatItPassesInOrderButNotOnItsWayOutOfThePool) {
    Wall({8, 0, 0}, 0.05f, 30);
    // Robot and shot radii add up to 0.6, so this robot, 0.55 beside the line, is touched and the
    // next one, 0.65 beside it, is missed.
    Robot({4, 0, 0.55f});
    Robot({6, 0, -0.65f}).object().setName("Missed");
    ContactLog& shot = Shot({20, 1, 0});
    // A query before the shot's first step must not make its present place count as the start of a
    // journey. Otherwise moving it from 20 to 0 would report the wall and the robot on the way.
    Physics::CastRay({}, Axis::up, 1);
    shot.transform().setPosition({0, 1, 0});
    Step();
    EXPECT_THAT(shot.Take(), IsEmpty());

    shot.transform().setPosition({10, 1, 0});
    Step();
    // Both lie between two steps' positions, and the notes follow the way of the shot: the robot
    // at 4, then the wall at 8.
    EXPECT_THAT(shot.Take(), ElementsAre("+Robot", "+Wall"));
}

TEST_F(PhysicsTest, DashingBodyMeetsATriggerOnItsWayButAPlacedOneDoesNot) {
    Rigidbody& robot = Robot({});
    ContactLog& shot = Shot({3, 1, 0});
    Walk(robot, {6, 0, 0});
    Step();
    // The body passes the trigger at 3 within a single step from 0 to 6, so the contact begins and
    // ends although no step finds them overlapping at rest.
    EXPECT_THAT(shot.Take(), ElementsAre("+Robot", "-Robot"));
    // Goes back over the same trigger, but placing is a jump and not a journey.
    robot.Place({});
    Step();
    EXPECT_THAT(shot.Take(), IsEmpty());
}

TEST_F(PhysicsTest, RaysFindTheClosestSurface) {
    Wall({0, -2, 0}, 40, 40).setName("Floor");
    Wall({5, 0, 0}, 2, 2);
    Wall({0, 0, -5}, 2, 2).transform().setRotation(Yaw(45));
    Robot({2, 0, 0});
    Shot({0, 1, 3});
    Shot({0, 1, 2}).object().setLayer(Layer::IgnoreRaycast());

    // The turned box has its edge where |x| + |z + 5| equals the square root of 2, so at x = 1 the
    // ray meets z = 2 * diagonal - 6, about -4.59.
    const float diagonal = std::sqrt(0.5f);
    // A row that stops after the length leaves the name empty and so expects no hit. Directions
    // need not have unit length, while the length is given in world units.
    const struct {
        const char* name;
        Vector3 origin;
        Vector3 direction;
        float length;
        std::string hit;
        Vector3 point;
        Vector3 normal;
    } cases[] = {
        {"closest", {0, 1, 0}, {9, 0, 0}, 99, "Robot", {1.5f, 1, 0}, {-1, 0, 0}},
        {"ends on it", {0, 1, 0}, {1, 0, 0}, 1.5f, "Robot", {1.5f, 1, 0}, {-1, 0, 0}},
        {"too short", {0, 1, 0}, {1, 0, 0}, 1.49f},
        {"from above", {2, 9, 0}, {0, -1, 0}, 99, "Robot", {2, 2, 0}, {0, 1, 0}},
        {"starts inside", {2, 1, 0}, {1, 0, 0}, 99, "Wall", {4, 1, 0}, {-1, 0, 0}},
        {"along the ground", {3, 0, 0}, {1, 0, 0}, 99, "Wall", {4, 0, 0}, {-1, 0, 0}},
        {"inward from the surface", {4, 1, 0}, {1, 0, 1}, 0.1f, "Wall", {4, 1, 0}, {-1, 0, 0}},
        {"outward from the surface", {6, 1, 0}, {1, 0, 1}, 99},
        {"turned box", {1, 1, 0}, {0, 0, -1}, 99, "Wall", {1, 1, 2 * diagonal - 6}, {diagonal, 0, diagonal}},
        {"trigger behind an ignored one", {0, 1, 0}, {0, 0, 1}, 99, "Shot", {0, 1, 2.9f}, {0, 0, -1}},
        {"no direction", {0, 1, 0}, {}, 99},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        const auto hit = Physics::CastRay(test.origin, test.direction, test.length);
        EXPECT_EQ(hit ? hit->collider->object().name() : "", test.hit);
        if (!hit) continue;
        EXPECT_THAT(hit->point, IsAt(test.point));
        EXPECT_THAT(hit->normal, IsAt(test.normal));
    }

    EXPECT_EQ(Physics::CastRayAll({0, 1, 0}, Axis::right, 99).size(), 2u);
    // The mask looks past the robot at 1.5 to the wall's face at 4.
    EXPECT_EQ(Physics::CastRay({0, 1, 0}, Axis::right, 99, LayerMask::Of({"Walls"}))->distance, 4);
    // The wall's corner is at x = 4, z = 1. From here it is 0.4 and 0.2 away, about 0.45 in all
    // and within the radius; from z = 1.4 it is about 0.57.
    EXPECT_TRUE(Physics::TouchesSphere({3.6f, 1, 1.2f}, 0.5f, LayerMask::Of({"Walls"})));
    EXPECT_FALSE(Physics::TouchesSphere({3.6f, 1, 1.4f}, 0.5f, LayerMask::Of({"Walls"})));

    // A sphere meets the edge that a ray beside it passes, and what it starts in at once.
    const LayerMask walls = LayerMask::Of({"Walls"});
    const auto grazing = Physics::CastSphere({0, 1, 1.3f}, 0.5f, Axis::right, 9, walls);
    ASSERT_TRUE(grazing);
    EXPECT_EQ(grazing->collider->object().name(), "Wall");
    // The centre passes 0.3 beside the wall's edge, so a radius of 0.5 touches it 0.4 before x =
    // 4.
    EXPECT_NEAR(grazing->distance, 3.6f, 0.01f);
    // At z = 1.6 the centre passes 0.6 beside the wall, more than the radius.
    EXPECT_FALSE(Physics::CastSphere({0, 1, 1.6f}, 0.5f, Axis::right, 9, walls));
    EXPECT_FALSE(Physics::CastSphere({0, 1, 1.3f}, 0.5f, Axis::right, 3.5f, walls));
    EXPECT_EQ(Physics::CastSphere({5, 1, 0}, 0.1f, Axis::right, 9, walls)->distance, 0);
}

TEST_F(PhysicsTest, ABodyThatMovesALittleIsFoundWhereItIsNow) {
    Rigidbody& robot = Robot({0.6f, 0, 0.6f});
    // Each step is small but together they shift the body by 0.8, so the place under which queries
    // look it up has to follow.
    Walk(robot, {0.1f, 0, 0}, 8);
    Step();
    ASSERT_THAT(robot.position(), IsAt(Vector3(1.4f, 0, 0.6f)));

    // The body now reaches to x = 1.9. From its starting place it would reach only to 1.1, and
    // this ray at 1.8 would miss.
    const auto hit = Physics::CastRay({1.8f, 1, -3}, Axis::forward, 9);
    EXPECT_EQ(hit ? hit->collider->object().name() : "", "Robot");
    EXPECT_TRUE(Physics::TouchesSphere({1.85f, 1, 0.6f}, 0.1f, LayerMask::Of({"Robots"})));
}

// Colliders are found by the squares of ground under them, and a ray walks only the squares along its way.
TEST_F(PhysicsTest, ARayMeetsEveryPostOnItsLineAndNoneBesideIt) {
    const struct {
        const char* name;
        Vector3 from;
        Vector3 to;
    } cases[] = {
        {"diagonal", {-30.5f, 1, -29.5f}, {30.5f, 1, 29.5f}},
        {"shallow", {-30, 1, 3.9f}, {30, 1, 4.1f}},
        {"steep, backwards", {2.1f, 1, 30}, {1.9f, 1, -30}},
        {"along a border of squares", {-20, 1, 4}, {20, 1, 4}},
        {"on a corner of squares", {-20, 1, -20}, {20, 1, 20}},
        {"longer than the ground repeats", {-60, 1, -150}, {61, 1, 150}},
    };
    constexpr int posts = 12;
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        const Vector3 along = test.to - test.from;
        // A level offset at right angles to the ray. At 0.3 it is well clear of the posts' half
        // diagonal of about 0.07, so the posts beside the line cannot be touched.
        const Vector3 aside = glm::normalize(Vector3(-along.z, 0, along.x)) * 0.3f;
        std::vector<SceneObject*> placed;
        for (int i = 0; i < posts; ++i) {
            // Posts stand at the middles of twelve equal parts, so none sits on an end of the ray.
            // Going down by one puts their feet on the ground, as the rays run at height 1.
            const Vector3 at = test.from + along * ((static_cast<float>(i) + 0.5f) / posts) - Axis::up;
            placed.push_back(&Wall(at, 0.1f, 0.1f));
            placed.back()->setName("On");
            for (const float side : {-1.0f, 1.0f}) {
                placed.push_back(&Wall(at + aside * side, 0.1f, 0.1f));
                placed.back()->setName("Beside");
            }
        }

        const std::vector<RayHit>& hits = Physics::CastRayAll(test.from, along, glm::length(along));
        // Counts posts and hits alike, so a post reported twice from neighbouring squares would
        // fail as much as one left out.
        EXPECT_EQ(hits.size(), std::size_t{posts});
        for (const RayHit& hit : hits) EXPECT_EQ(hit.collider->object().name(), "On");

        // Clears the ground before the next case, whose ray could otherwise meet these posts; the
        // frames let the destruction take effect.
        for (SceneObject* object : placed) object->Destroy();
        app.RunFrames();
    }
}

}  // namespace
}  // namespace Corvane::Testing
