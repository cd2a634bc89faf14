/*
 * Moves entities through the small room below and checks where they end up: along paths, by
 * direction, by knockback, by timed flight and by steering, and how their views follow between
 * ticks. Spawn waits until the view is there, the test adds the components that cause the
 * movement, and Tick lets the systems work on them. The expected numbers rest on a tick of 0.02 s,
 * so a speed of 5 covers 0.1 units in each.
 */
#include "engine/core/time.h"
#include "game_core/balance/math_service.h"
#include "game_support/game_test.h"

namespace Corvane::Testing {
namespace {

// Ten units wide and deep, with a block from -1 to 1 in the middle.
const ContentFiles content{
    {"Room01.json", R"({"base": "Room", "behaviours": {"RoomGrid": {"rows":
        ["X...e", ".....", "..#..", ".....", "....P"]}}})"},
    {"Ghost.json", R"({"type": "Template", "behaviours": {"InterpolatedPositionListener": {}}})"},
    {"Body.json", R"({"type": "Template", "layer": "Enemies", "behaviours": {"InterpolatedPositionListener": {},
        "CapsuleCollider": {"center": [0, 1, 0]}, "Rigidbody": {}, "RigidbodyLink": {}}})"}};

class MovementTest : public GameTest {
protected:
    // The view must be named Body or Ghost, and only Body has a rigidbody, which the flag has to
    // match. The five ticks give the view time to load, so callers may use it at once.
    GameEntity& Spawn(const std::string& view, Vector3 position) {
        GameEntity& entity = *game().CreateEntity();
        entity.AddPosition(position);
        entity.AddLoadViewRequest(&AssetLibrary::Get<Template>(view));
        entity.setIsRigidbodyDependent(view == "Body");
        Tick(5);
        return entity;
    }
};

TEST_F(MovementTest, APathLeadsAroundABlock) {
    Boot(content);
    GameEntity& walker = Spawn("Body", {0, 0, -4});
    walker.setIsUsingNavmesh(true);
    walker.AddSpeed(5);
    walker.AddDestination({0, 0, 4});

    // The straight line would cross the block. The way around is about 9 units long, and 110 ticks
    // at 0.1 cover 11, enough to arrive.
    for (int tick = 0; tick < 110; ++tick) {
        Tick();
        const Vector3 offset = glm::abs(walker.position().value);
        // The larger of the two offsets measures distance in squares around the centre, so 1.4
        // keeps the walker 0.4 clear of the block's faces at 1.
        ASSERT_GT(std::max(offset.x, offset.z), 1.4f);
    }
    EXPECT_LT(glm::distance(walker.view().view->transform().position(), Vector3(0, 0, 4)), 0.05f);
}

TEST_F(MovementTest, AWallStopsAStepAndNothingWalksBeforeTheRun) {
    Boot(content);
    GameEntity& walker = Spawn("Body", {-3, 0, 0});
    walker.AddMovementDirection({-1, 0, 0});
    walker.AddSpeed(10);
    Tick(5);
    // Before the run starts, a direction and a speed alone do not move the walker.
    EXPECT_EQ(walker.position().value.x, -3);

    EnterGameplay();
    Tick(30);
    // Thirty ticks at 0.2 would carry it 6 units, far beyond the room's edge at -5. It stops half
    // a unit short of that edge.
    EXPECT_NEAR(walker.position().value.x, -4.5f, 0.05f);
}

TEST_F(MovementTest, AKnockbackSpendsAFifthOfWhatIsLeftInEachTick) {
    Boot(content);
    GameEntity& light = Spawn("Body", {-3, 0, 3});
    GameEntity& heavy = Spawn("Ghost", {-3, 0, -3});
    heavy.setNonKnockbackable(true);
    for (GameEntity* entity : {&light, &heavy}) entity->AddKnockback({5, 0, 0});

    // Of the 5 units, the first tick spends 1, the next 0.8 of the remaining 4, then 0.64 of 3.2.
    // That takes x from -3 to -2, -1.2 and -0.56 and leaves 2.56.
    for (const float x : {-2.0f, -1.2f, -0.56f}) {
        Tick();
        EXPECT_NEAR(light.position().value.x, x, 1e-3f);
    }
    // The knockback of an entity that cannot be pushed wears off at the same rate, it just does
    // not move it.
    EXPECT_NEAR(heavy.knockback().value.x, 2.56f, 1e-4f);
    EXPECT_EQ(heavy.position().value.x, -3);
}

TEST_F(MovementTest, ATimedMoveEndsOnItsTargetOrWhenThatIsGone) {
    Boot(content);
    GameEntity& target = Spawn("Ghost", {4, 0, 3});
    GameEntity& orb = Spawn("Ghost", {0, 0, 3});
    // Reads the time and both places when called, so the second launch starts from where the first
    // one ended.
    const auto launch = [&] {
        orb.AddMoveToTargetEntityInTime(target.id().value, 0.4f, Time::time(), orb.position().value,
                                        target.position().value, 4);
        Tick(10);
    };
    launch();
    // Ten ticks are 0.2 s, half of the flight time of 0.4 s, so half of the 4 units is covered.
    // The next eleven go just past the end, where the orb must sit exactly on the target.
    EXPECT_NEAR(orb.position().value.x, 2, 0.01f);
    Tick(11);
    EXPECT_EQ(orb.position().value, target.position().value);

    launch();
    target.setDestroy(true);
    // Only 0.24 s of the second flight have passed, so the component goes because the target is
    // gone and not because the time is up.
    Tick(2);
    EXPECT_FALSE(orb.hasMoveToTargetEntityInTime());
}

TEST_F(MovementTest, SteeringTurnsAtItsRateUntilItsBudgetIsSpent) {
    Boot(content);
    GameEntity& target = Spawn("Ghost", {3, 0, 3});
    GameEntity& hunter = *game().CreateEntity();
    hunter.AddPosition({-3, 0, 3});
    hunter.setEnemy(true);
    hunter.AddAIState(AIState::ChannelingAttack);
    hunter.AddTargetDefenderEntityId(target.id().value);
    hunter.AddSpeed(0);
    hunter.AddMaxSpeed(0);
    hunter.AddMovementDirection({0, 0, 2});
    // Dividing by the tick length makes the rate exactly 20 degrees a tick. The target lies at a
    // yaw of 90, but the budget is 30: the first tick turns 20, the second only the 10 that are
    // left, the third nothing.
    hunter.AddMaxRotationSpeed(20 / game().fixedDeltaTime().value);
    hunter.AddRotationForceAngles(30);

    for (const float yaw : {20.0f, 30.0f, 30.0f}) {
        Tick();
        EXPECT_NEAR(SignedAngle(Axis::forward, hunter.movementDirection().value), yaw, 1e-3f);
    }
    EXPECT_NEAR(glm::length(hunter.movementDirection().value), 2, 1e-5f) << "a turn keeps the length";
    EXPECT_EQ(hunter.rotationForceAngles().value, 0);
}

TEST_F(MovementTest, SpeedsFollowTheSlowAndDampingStopsAtZero) {
    Boot(content);
    GameEntity& walker = *game().CreateEntity();
    walker.AddBaseSpeed(5);
    walker.AddSlow(40);
    Tick();
    // The slow wears off a little in every tick.
    EXPECT_NEAR(walker.slow().value, 40, 1);
    // A slow is a percentage: 40 would leave 5 * 0.6 = 3. The current value is read back because
    // it has already worn off a little.
    EXPECT_FLOAT_EQ(walker.maxSpeed().value, 5 * (1 - walker.slow().value * 0.01f));
    walker.RemoveSlow();
    Tick();
    EXPECT_FLOAT_EQ(walker.maxSpeed().value, 5);

    GameEntity& shot = *game().CreateEntity();
    shot.AddSpeed(1);
    // Damping much larger than the speed must end at exactly 0 and not turn the speed negative.
    shot.AddDampenSpeed(100);
    Tick();
    EXPECT_EQ(shot.speed().value, 0);
}

TEST_F(MovementTest, ATurnAcrossTheBackIsShownTheShortWay) {
    Boot(content);
    GameEntity& turner = Spawn("Ghost", {0, 0, 3});
    turner.AddRotation(170);
    Tick();
    turner.ReplaceRotation(-175);
    Tick();
    // The earlier angle is stored as 170 - 360 = -190, so blending to -175 covers 15 degrees
    // instead of 345 the other way round.
    EXPECT_EQ(turner.rotationSnapshot().previous.rotation, -190);
    EXPECT_EQ(turner.rotationSnapshot().current.rotation, -175);
    Tick(2);
    EXPECT_EQ(turner.interpolatedRotation().value, -175);
}

TEST_F(MovementTest, ATurnEndedByTwoTicksOfOneFrameIsShownWhereItEnded) {
    Boot(content, {}, 0.04);
    GameEntity& turner = Spawn("Ghost", {0, 0, 3});
    turner.AddRotation(0);
    turner.AddMovementDirection({1, 0, 0});
    turner.AddSpeed(1);
    // At 9 degrees a tick the turn to 90 takes ten ticks, which come two to a frame at 0.04 s. The
    // shown angle must reach the end although no single tick has a frame to itself.
    turner.AddMaxRotationSpeed(9 / game().fixedDeltaTime().value);
    Tick(10);
    EXPECT_EQ(turner.rotation().value, 90);
    EXPECT_EQ(turner.interpolatedRotation().value, 90);
}

TEST_F(MovementTest, AFollowerClosesInOnlyWhenItHasFallenBehind) {
    Boot(content);
    GameEntity& leader = *game().CreateEntity();
    leader.AddPosition({4, 0, 3});
    GameEntity& follower = *game().CreateEntity();
    follower.AddPosition({1, 0, 3});
    follower.AddFollowTarget(leader.id().value);
    follower.AddFollowDistance(3);
    Tick();
    // A distance of exactly 3 counts as near enough. At 0.9 the gap is 3.1, and the destination is
    // the point on the line to the leader that is 3 away from it, x = 1.
    EXPECT_FALSE(follower.hasDestination());

    follower.ReplacePosition({0.9f, 0, 3});
    Tick();
    ASSERT_TRUE(follower.hasDestination());
    EXPECT_NEAR(glm::distance(follower.destination().value, Vector3(1, 0, 3)), 0, 1e-5f);
}

TEST_F(MovementTest, AWalkerThatEndsOffTheMeshIsPutBackOnIt) {
    Boot(content);
    GameEntity& walker = Spawn("Ghost", {-2.5f, 0, 0});
    walker.setIsUsingNavmesh(true);
    walker.AddSpeed(5);
    // The path is set by hand, since it ends in the middle of the block, and a Ghost has no body
    // to be stopped by. Its 2.5 units take 25 of the 30 ticks.
    walker.AddPath({{-2.5f, 0, 0}, {0, 0, 0}});
    Tick(30);
    EXPECT_TRUE(walker.path().path.empty());
    const Vector3 place = walker.position().value;
    EXPECT_GE(std::max(std::abs(place.x), std::abs(place.z)), 1) << "outside the block";
    EXPECT_LT(glm::length(place), 3);
}

TEST_F(MovementTest, OnlyAPlaceOnTheMeshIsKeptAsSafe) {
    Boot(content);
    GameEntity& walker = *game().CreateEntity();
    // The point lies above the floor, 0.6 up, so it does not count as being on the mesh although x
    // and z do not change later.
    walker.AddPosition({-4, 0.6f, 3});
    walker.AddMovementDirection({});
    Tick();
    EXPECT_FALSE(walker.hasLastSafePosition());
    walker.ReplacePosition({-4, 0, 3});
    Tick();
    EXPECT_EQ(walker.lastSafePosition().value, Vector3(-4, 0, 3));
}

TEST_F(MovementTest, ViewsMoveSmoothlyAtAnyFrameRate) {
    for (const double rate : {30, 60, 144}) {
        for (const char* view : {"Ghost", "Body"}) {
            Boot(content, {}, 1 / rate);
            GameEntity& walker = Spawn(view, {-4, 0, 3});
            walker.AddSpeed(5);
            walker.AddPath({{-4, 0, 3}, {4, 0, 3}});
            // Lets the movement settle before measuring. Together with the measured second the
            // walker covers about 6 of the path's 8 units, so it is still walking in the last
            // frame.
            app().RunFor(0.2);

            const Transform& shown = walker.view().view->transform();
            const float start = shown.position().x;
            for (int frame = 1; frame <= rate; ++frame) {
                SCOPED_TRACE(fmt::format("{} at {} frames a second, frame {}", view, rate, frame));
                const float before = shown.position().x;
                Tick();
                // At 144 frames a second many frames hold no tick, so the view advances in each
                // only if it is interpolated.
                ASSERT_GT(shown.position().x, before);
                // A tick's step is 0.1. Snapshots bear their frame's time, which lets a view without a body waver.
                ASSERT_NEAR(shown.position().x, start + 5 * frame / rate, walker.hasRigidbody() ? 0.002 : 0.075);
            }
        }
    }
}

TEST_F(MovementTest, ABeamStopsAtTheFirstWallAndPassesThroughRobots) {
    Boot(content);
    Spawn("Body", {-2.5f, 0, 0});
    const MathService& math = Resolve<MathService>();

    const std::optional<Vector3> hit = math.GetRaycastCollisionPoint({-4, 0.2f, 0}, {4, 1, 0});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->x, -1, 0.06f) << "the face of the block";
    // The ray climbs from 0.2 to 1 over 8 units. At the block's face, x = -1, it has covered 3 of
    // them: 0.2 + 0.8 * 3 / 8 = 0.5.
    EXPECT_NEAR(hit->y, 0.2f + 0.8f * (hit->x + 4) / 8, 1e-5f) << "the height follows the share of x covered";
    // An empty result becomes x = 0, which fails the comparison instead of reading a value that is
    // not there.
    EXPECT_NEAR(math.GetRaycastCollisionPoint({-4, 1, 0}, {4, 1, 0}).value_or(Vector3()).x, hit->x, 1e-4f)
        << "through the robot's middle";
    EXPECT_FALSE(math.GetRaycastCollisionPoint({-4, 0.5f, 3}, {-3, 0.5f, 3}));

    // Angles are in degrees and counted from +x towards +y.
    EXPECT_FLOAT_EQ(math.VectorToAngle({0, 1}), 90);
    EXPECT_FLOAT_EQ(math.VectorToAngle({-1, 0}), 180);
}

}  // namespace
}  // namespace Corvane::Testing
