/*
 * Runs enemies in the fight arena and checks how they wake, approach, attack, charge, dodge and
 * get round obstacles. A test usually chooses the weapon of "Fighter", starts the fight, puts
 * robots and the player at exact coordinates and runs frames until a state, a distance or a loss
 * of health shows. Others call the sight, approach or targeting code directly. The coordinates
 * carry the meaning: whether the block, the pit or the platform's edge lies between two points
 * decides the expected result.
 */
#include "engine/assets/asset_library.h"
#include "engine/navigation/navigation.h"
#include "game_core/state/game_state.h"
#include "game_support/fight_test.h"
#include "gameplay/ai/ai_service.h"
#include "gameplay/enemies/enemy.h"
#include "gameplay/player/player_system.h"
#include "gameplay/weapons/attacker.h"
#include "gameplay/weapons/contact_weapons.h"

namespace Corvane::Testing {
namespace {

class AITest : public FightTest {
protected:
    void StartWith(std::string_view type, std::string_view fields) {
        // "TestWeapon" is the sole weapon of "Fighter", so supplying this file arms the enemies;
        // StartFight's own version gives way to it.
        StartFight({{"TestWeapon.json", WeaponOf(type, fields)}});
    }
    void StartWithGun() { StartWith("RangedWeapon", R"("range": 6, "projectile": "TestShot", "projectileSpeed": 20)"); }
    void StartWithCharge() { StartWith("ChargeWeapon", R"("range": 9, "speedMultiplier": 3, "knockback": 1)"); }
    // The projectile is written inline as an object instead of naming an asset. The sweep covers
    // 60 degrees at 90 a second after half a second of fading in.
    void StartWithLaser() {
        StartWith("LaserWeapon", R"("fadeInTime": 0.5, "angle": 60, "projectileSpeed": 90, "projectile": {
            "type": "LaserProjectile", "viewTemplate": "EnemyBeam", "destroyOnEnemyCollision": false})");
    }

    static float DistanceTo(const EntityRef& enemy) { return glm::distance(enemy->position().value, position()); }

    bool AwaitNextAttack(const EntityRef& enemy) {
        // An enemy that has not attacked yet counts as having attacked at 0, so its first attack
        // ends the wait.
        const float last = enemy->hasLastAttackTime() ? enemy->lastAttackTime().value : 0;
        return app().RunUntil([&] { return enemy->hasLastAttackTime() && enemy->lastAttackTime().value > last; });
    }
};

TEST_F(AITest, AnEnemyWakesApproachesAndStopsToAttack) {
    StartWithGun();
    // The enemy notices the player within 12. At 12.01 it must stay idle; moving the player by 0.1
    // makes the distance 11.91, which wakes it.
    const EntityRef enemy = Spawn({0, 0, 12.01f});
    app().RunFor(1);
    EXPECT_EQ(enemy->aIState().value, AIState::Idle);

    Teleport(player(), {0, 0, 0.1f});
    ASSERT_TRUE(AwaitState(enemy, AIState::Approaching, 0.1));
    app().RunFor(1);
    // One second at a walking speed of 4 gives 4 units; the tolerance covers the start at 12.01
    // and the first frames.
    EXPECT_NEAR(glm::distance(enemy->position().value, Vector3(0, 0, 12)), 4, 0.2f);

    ASSERT_TRUE(AwaitState(enemy, AIState::Attacking));
    EXPECT_NEAR(DistanceTo(enemy), 5, 0.1f);
    EXPECT_EQ(enemy->speed().value, 0);
    EXPECT_EQ(enemy->maxSpeed().value, 0);

    // It finishes its aim before it follows.
    ASSERT_TRUE(enemy->hasCurrentAimingTime());
    // The enemy stands near z = 5.1, so this puts the player about 9.1 away, beyond the gun's
    // range of 6. Two frames are 0.04 s, well inside the 0.5 s aim, so it must still be attacking.
    Teleport(player(), {0, 0, -4});
    Tick(2);
    EXPECT_EQ(enemy->aIState().value, AIState::Attacking);
    ASSERT_TRUE(AwaitNextAttack(enemy));
    EXPECT_TRUE(app().RunUntil([&] { return DistanceTo(enemy) < 5; }));
}

TEST_F(AITest, AnEnemySeesWhatItsShotsWouldHitOnTheirWay) {
    StartFight({{"TestShotView.json", R"({"base": "ShotBase", "behaviours": {"SphereCollider": {"radius": 0.25}}})"},
                {"TestWeapon.json",
                 WeaponOf("RangedWeapon", R"("range": 12, "projectileSpeed": 10, "projectile": "TestShot")")},
                {"Clawed.json", R"({"base": "Fighter", "weapons": ["Claw"]})"},
                {"Claw.json", WeaponOf("MeleeWeapon", R"("range": 2.2)")}});
    const AIService& sight = Resolve<AIService>();
    const EntityRef gunner = SpawnTarget({});
    const EntityRef clawed = Spawn({}, "Clawed");
    Tick(3);
    // Lanes along the block's face, which lies at z = 0.95 from x = -6.95 to -5.05.
    struct Case {
        std::string_view what;
        Vector3 from;
        Vector3 to;
        bool isSeen;
        bool isShotSeen;
    };
    // The shot has a radius of 0.25. At z = 1.05 the lane clears the face by 0.1, enough for a
    // line of sight but not for the shot; at 1.25 the gap is 0.3 and both get through. From inside
    // the block the view is open while the shot is not, so the two checks cannot stand in for each
    // other.
    for (const Case& each : std::initializer_list<Case>{
             {"grazing the block", {-9, 0, 1.05f}, {-3, 0, 1.05f}, true, false},
             {"clear of it", {-9, 0, 1.25f}, {-3, 0, 1.25f}, true, true},
             {"from inside it", {-6, 0, 0}, {-3, 0, 0}, true, false},
             {"through it", {-9, 0, 0}, {-3, 0, 0}, false, false},
         }) {
        SCOPED_TRACE(each.what);
        for (const EntityRef& attacker : {gunner, clawed}) {
            Teleport(*attacker, each.from);
            Tick();
            // The muzzle has to lie on the lane itself, seen from above. A sideways offset would
            // move the shot off the chosen z, and gaps of 0.1 and 0.3 would no longer mean
            // anything.
            ASSERT_LT(glm::distance(Flattened(MuzzlePositionOf(*attacker)), each.from), 1e-3f);
        }
        EXPECT_EQ(!sight.IsViewObstructed(each.from, each.to), each.isSeen);
        EXPECT_EQ(!sight.IsShotObstructed(*gunner, each.to), each.isShotSeen);
        // A blow has no width.
        EXPECT_EQ(!sight.IsShotObstructed(*clawed, each.to), each.isSeen);
    }
}

TEST_F(AITest, AnEnemyNearEnoughWhoseShotsWouldHitABlockWalksOn) {
    StartFight({{"TestShotView.json", R"({"base": "ShotBase", "behaviours": {"SphereCollider": {"radius": 0.25}}})"},
                {"TestWeapon.json",
                 WeaponOf("RangedWeapon", R"("range": 12, "projectileSpeed": 10, "projectile": "TestShot")")}});
    const AIService& sight = Resolve<AIService>();
    // The line between the two clears the block's face by 0.1, which a shot of this width does not.
    Teleport(player(), {-3.6f, 0, 1.05f});
    // The two are 4.8 apart, between the minimum of 1 and the preferred 5, so distance alone gives
    // no reason to walk. The assertions below confirm this, leaving the obstructed shot as the
    // cause of the approach.
    const EntityRef enemy = Spawn({-8.4f, 0, 1.05f});
    ASSERT_TRUE(AwaitState(enemy, AIState::Approaching, 0.5));
    const float distance = DistanceTo(enemy);
    ASSERT_GT(distance, enemy->minDistanceToDefender().value);
    ASSERT_LT(distance, enemy->optimalDistanceToDefender().value);
    ASSERT_TRUE(sight.IsShotObstructed(*enemy, position()));
    EXPECT_TRUE(app().RunUntil([&] { return !sight.IsShotObstructed(*enemy, position()); }, 5));
}

TEST_F(AITest, ApproachPointsLieWhereTheEnemyCanStand) {
    StartWithGun();
    AIService& ai = Resolve<AIService>();
    // Straight away from the player, 4.5 further on, is the platform's far edge.
    Teleport(player(), {0, 0, -8.4f});
    const EntityRef enemy = SpawnTarget({0, 0, -11});
    // SpawnTarget switched off the search for a target, so the approach needs one given by hand.
    enemy->ReplaceTargetDefenderEntityId(player().id().value);
    // One good point says little about the next, so the search runs twenty times. Each point must
    // be within 0.05 of ground the navigation accepts; the allowance of 1 in the lookup only makes
    // sure a nearest point is found to compare with.
    for (int i = 0; i < 20; ++i) {
        ASSERT_TRUE(ai.FindApproachPosition(enemy.get()));
        const Vector3 point = player().position().value + enemy->approachPlayerOffset().value;
        const std::optional<Vector3> standing = Navigation::NearestPoint(point, 1);
        ASSERT_TRUE(standing);
        EXPECT_LT(glm::distance(Flattened(*standing), Flattened(point)), 0.05f) << point.z;
    }
}

TEST_F(AITest, ARobotWiderThanTheWalkwaysGetsRoundTheCornersOfABlock) {
    StartFight({{"Wide.json", R"({"base": "Fighter", "template": {"base": "EnemyBase",
        "behaviours": {"CapsuleCollider": {"radius": 0.8}},
        "children": {"Body": {"behaviours": {"MeshRenderer": {"model": "Bolt"}}}}}})"}});
    struct Case {
        Vector3 start;
        Vector3 goal;
    };
    // Both walks have the block's corners in their way: the first goes from one side of it to the
    // opposite one, the second from behind it round to its flank. The radius is 0.8 against the
    // usual 0.6, so a path that hugs a corner would jam the robot.
    for (const Case& each :
         std::initializer_list<Case>{{{-9, 0, 1.9f}, {-3, 0, -2.5f}}, {{-6, 0, 2.2f}, {-3.5f, 0, -1}}}) {
        const EntityRef robot = Spawn(each.start, "Wide");
        robot->setKeepLookingForTargetDefender(false);
        Tick(3);
        robot->ReplaceDestination(each.goal);
        robot->ReplaceSpeed(4);
        EXPECT_TRUE(app().RunUntil([&] { return AIService::HasArrivedAt(robot.get(), each.goal); }, 10))
            << "stuck at " << robot->position().value.x << ", " << robot->position().value.z;
        // The robot is removed and a frame run before the next case, so it cannot stand in the way
        // of its successor.
        robot->setDestroy(true);
        Tick();
    }
}

// Right behind the block, the player can be seen from no place in the enemy's half, which would leave the enemy
// standing behind the block for good.
TEST_F(AITest, AnEnemyWithNoPlaceToShootFromClosesIn) {
    StartFight({{"TestShotView.json", R"({"base": "ShotBase", "behaviours": {"SphereCollider": {"radius": 0.25}}})"},
                {"TestWeapon.json",
                 WeaponOf("RangedWeapon", R"("range": 12, "projectileSpeed": 10, "projectile": "TestShot")")}});
    Teleport(player(), {-6, 0, 1.6f});
    const EntityRef enemy = SpawnTarget({-6, 0, -4});
    enemy->ReplaceTargetDefenderEntityId(player().id().value);
    // Pins down the situation under test. If a place to shoot from were found, the ordinary
    // approach could bring about the hit below and the test would prove nothing about closing in.
    ASSERT_FALSE(Resolve<AIService>().FindApproachPosition(enemy.get()));
    enemy->ReplaceAIState(AIState::Attacking);
    EXPECT_TRUE(app().RunUntil([&] { return LossOf(player()) > 0; }, 15));
}

// Two robots that meet head-on in a gap one robot wide would push at each other for good.
TEST_F(AITest, OfTwoEnemiesWalkingIntoEachOtherTheLaterMakesWay) {
    StartFight();
    const EntityRef first = SpawnTarget({2, 0, 6});
    const EntityRef second = SpawnTarget({2, 0, 9});
    // Both walk along x = 2, one from z = 6 to 12 and the other from 9 to 3, so they have to meet.
    // The approach goal is stored relative to the player, hence the subtraction, and the target is
    // set by hand because SpawnTarget stopped the search.
    for (const auto& [robot, goal] : {std::pair{first, Vector3(2, 0, 12)}, {second, Vector3(2, 0, 3)}}) {
        robot->ReplaceTargetDefenderEntityId(player().id().value);
        robot->ReplaceApproachPlayerOffset(goal - position());
        robot->ReplaceAIState(AIState::Approaching);
    }
    EXPECT_TRUE(app().RunUntil(
        [&] {
            return AIService::HasArrivedAt(first.get(), {2, 0, 12});
        },
        10))
        << "stuck at " << first->position().value.z << " and " << second->position().value.z;
}

// Robots that have lost sight of the player behind a block and meet head-on would push at each other for good, so the
// later makes way all the same, and once its side-step is over it walks on toward the player to find it again.
TEST_F(AITest, EnemiesThatHaveLostSightOfThePlayerStillMakeWayAndWalkOn) {
    StartFight();
    const EntityRef first = SpawnTarget({2, 0, 6});
    const EntityRef second = SpawnTarget({2, 0, 9});
    // Unlike the test above, no target is set; the robots get just a destination and a speed. They
    // start 3 apart with radii of 0.6, so 1.8 of free space closes at 6 a second in about 0.3 s,
    // well within the wait for the dodge.
    for (const auto& [robot, goal] : {std::pair{first, Vector3(2, 0, 12)}, {second, Vector3(2, 0, 3)}}) {
        robot->ReplaceAIState(AIState::Approaching);
        robot->ReplaceDestination(goal);
        robot->ReplaceSpeed(3);
    }
    ASSERT_TRUE(AwaitState(second, AIState::Dodging, 3));
    ASSERT_TRUE(AwaitState(second, AIState::Approaching, 2));
    EXPECT_EQ(second->destination().value, position());
    EXPECT_TRUE(app().RunUntil(
        [&] {
            return AIService::HasArrivedAt(first.get(), {2, 0, 12});
        },
        10))
        << "stuck at " << first->position().value.z << " and " << second->position().value.z;
}

TEST_F(AITest, AnEnemyWalksAroundAPit) {
    StartWith("MeleeWeapon", R"("range": 2.2)");
    const EntityRef enemy = Spawn({10, 0, 0});
    // The preferred distance of 5 would let the enemy stop out of reach of a claw with range 2.2,
    // and the player would never lose health.
    enemy->ReplaceOptimalDistanceToDefender(2);
    float widest = 0;
    EXPECT_TRUE(app().RunUntil([&] {
        widest = std::max(widest, std::abs(enemy->position().value.z));
        return LossOf(player()) > 0;
    }));
    // The straight way from x = 10 to the player crosses the pit, which spans z from -3 to 3, so a
    // way round has to exceed 3 on one side.
    EXPECT_GT(widest, 3);
}

TEST_F(AITest, AnEnemyKeepsToItsPathBehindABlockAndResumesWhenItSeesItsTarget) {
    StartWith("MeleeWeapon", R"("range": 2.2)");
    const EntityRef enemy = Spawn({-10, 0, 0});
    enemy->ReplaceOptimalDistanceToDefender(2);
    // The line from the enemy to this place passes above the block's corner: at x = -5 it is at z
    // of about 2.1, while the block ends at 1. The enemy can therefore see the player and start on
    // a path.
    Teleport(player(), {-3, 0, 3});
    ASSERT_TRUE(app().RunUntil([&] { return enemy->hasPath(); }));

    // Now the line runs through the block, so the target is lost within three frames. The hit
    // expected at the end shows that the enemy kept walking and found the player again.
    Teleport(player(), {-4, 0, -0.5f});
    Tick(3);
    EXPECT_FALSE(enemy->hasTargetDefenderEntityId());
    EXPECT_TRUE(app().RunUntil([&] { return LossOf(player()) > 0; }));
}

TEST_F(AITest, TheLastEnemyComesLookingForAPlayerWhoHides) {
    StartWithGun();
    const EntityRef enemy = Spawn({-2, 0, 0});
    // At a distance of 2 the enemy stands and aims. The 0.2 s end before its 0.5 s aim does, so no
    // attack has been recorded yet and the first one seen below comes after the player has hidden.
    app().RunFor(0.2);
    ASSERT_EQ(enemy->speed().value, 0);

    Teleport(player(), {-8, 0, 0});
    // StartFight patches this flag to false; it is switched on in the running game after the block
    // has come between the two.
    Resolve<EnemiesConfig>().forceAggroWhenNoEnemyHasTarget = true;
    EXPECT_TRUE(app().RunUntil([&] { return enemy->hasLastAttackTime(); }, 20));
}

TEST_F(AITest, ThePlayersSideCanBePointedAtTheNearestEnemyInReachAndSight) {
    StartFight();
    // The system is built, injected and executed by hand, so its effect can be read right after
    // the call without a frame of the game in between.
    PlayerTeamTargetClosestEnemy targeting(contexts());
    targeting.Inject(Scenes::container());
    const float range = EquippedWeaponOf(player()).range;
    // Guarantees that the enemy at 7.7 is within range, which leaves the block as the reason for
    // passing it over. The other one, at range + 1, is in plain sight but too far.
    ASSERT_GT(range, 7.7f);
    SpawnTarget({-7.7f, 0, 0});  // behind the block
    const EntityRef far = SpawnTarget({0, 0, range + 1});
    if (player().hasTargetDefenderEntityId()) player().RemoveTargetDefenderEntityId();
    targeting.Execute();
    EXPECT_FALSE(player().hasTargetDefenderEntityId());

    const EntityRef near = SpawnTarget({0, 0, 5});
    const EntityRef nearer = SpawnTarget({3, 0, -3});
    // Starts from the farther enemy, at 5, so that the switch to the one at (3, 0, -3), about 4.24
    // away, is visible.
    player().ReplaceTargetDefenderEntityId(near->id().value);
    targeting.Execute();
    EXPECT_EQ(player().targetDefenderEntityId().value, nearer->id().value);

    // With nothing in reach, the target stays what it was.
    nearer->setDestroy(true);
    near->setDestroy(true);
    Tick();
    player().ReplaceTargetDefenderEntityId(far->id().value);
    targeting.Execute();
    EXPECT_EQ(player().targetDefenderEntityId().value, far->id().value);
}

TEST_F(AITest, ASweepTurnsAtItsSpeedAndThenTheEnemyGoesOn) {
    StartWithLaser();
    const EntityRef enemy = Spawn({0, 0, -4});
    ASSERT_TRUE(AwaitState(enemy, AIState::ChannelingAttack));
    // Keeps its own reference to the beam, since the attacker drops the attack when the sweep
    // ends. The enemy faces the player at 0 degrees, so half of the 60 to one side is -30, which
    // reads as 330.
    const EntityRef beam = enemy->laserAttack().laser;
    EXPECT_NEAR(beam->rotation().value, 330, 0.1f);

    ASSERT_TRUE(app().RunUntil([&] { return !beam->hasTimer(); }));
    // A frame of 0.02 s turns the beam by 1.8 degrees. From 330 to 15 is 45 degrees or 25 frames:
    // these 24 and the one in which the timer went. The last 15 degrees need fewer than 9 frames,
    // so the 10 below finish the sweep.
    Tick(24);
    EXPECT_NEAR(beam->rotation().value, 15, 0.1f);
    Tick(10);
    EXPECT_FALSE(beam);
    EXPECT_FALSE(enemy->hasLaserAttack());
    EXPECT_TRUE(AwaitState(enemy, AIState::ChannelingAttack));
}

TEST_F(AITest, ABeamAndItsAttackerLetGoOfEachOther) {
    StartWithLaser();
    const auto sweeper = [&] {
        const EntityRef enemy = Spawn({0, 0, -4});
        EXPECT_TRUE(AwaitState(enemy, AIState::ChannelingAttack));
        Tick(5);
        return enemy;
    };

    const EntityRef robbed = sweeper();
    robbed->laserAttack().laser->setDestroy(true);
    Tick(2);
    EXPECT_FALSE(robbed->hasLaserAttack());
    EXPECT_NE(robbed->aIState().value, AIState::ChannelingAttack);
    // A second sweep must be under way before the kill, or the count of zero would hold without
    // any beam to clean up. The player holds its fire, so a projectile here could only be a beam.
    ASSERT_TRUE(AwaitState(robbed, AIState::ChannelingAttack));

    RequestHit(player(), *robbed, 1000);
    Tick();
    EXPECT_EQ(Count(GameMatcher::Projectile), 0);

    sweeper()->setDestroy(true);
    Tick();
    EXPECT_EQ(Count(GameMatcher::Projectile), 0);
}

TEST_F(AITest, EveryChargeEndsAndTheEnemyChargesAgain) {
    struct Case {
        std::string_view what;
        Vector3 start;
        Vector3 player;
        /// Where the player is once the charge has begun.
        Vector3 escape;
        float loss;
        std::optional<Vector3> end;
        /// Only a charge that can never arrive stops the robot; the approach takes over from the others.
        bool isBrokenOff;
    };
    // The charge has a range of 9 and aims at where the player stood. The miss runs from z = 4 to
    // 4 - 9 = -5. Toward the block it ends at x = -4, ahead of the face at -5. Toward the pit its
    // goal is -3 + 9 = 6, over the hole, and the robot halts at 5 - 0.6 = 4.4, one radius from the
    // edge.
    for (const Case& each : std::initializer_list<Case>{
             {"a hit", {0, 0, 4}, {}, {}, 10, {}, false},
             {"a miss", {0, 0, 4}, {}, {3, 0, 0}, 0, Vector3(0, 0, -5), false},
             {"short of a wall", {1, 0, 0}, {-3, 0, 0}, {-2, 0, 4}, 0, Vector3(-4, 0, 0), false},
             {"toward a pit", {-3, 0, 0}, {1, 0, 0}, {1, 0, 4}, 0, Vector3(4.4f, 0, 0), true},
             {"with the target lost", {-1, 0, 0}, {-1, 0, 4}, {-9, 0, 0}, 0, Vector3(-1, 0, 0), true},
         }) {
        SCOPED_TRACE(each.what);
        // Boots a new game for each case, so losses and positions do not carry over.
        StartWithCharge();
        Teleport(player(), each.player);
        const EntityRef enemy = Spawn(each.start);
        ASSERT_TRUE(AwaitState(enemy, AIState::Charging));
        // Read before the player escapes, because the end of the charge is fixed when it begins.
        const Vector3 chargeEnd = enemy->destination().value;
        Teleport(player(), each.escape);

        ASSERT_TRUE(AwaitState(enemy, AIState::Approaching, 1));
        EXPECT_FALSE(enemy->isNonKnockbackable());
        EXPECT_EQ(LossOf(player()), each.loss);
        // A case without an expected end is compared with its own position and so passes; the loss
        // of 10 is what proves the hit.
        EXPECT_LT(glm::distance(enemy->position().value, each.end.value_or(enemy->position().value)), 0.55f);
        EXPECT_EQ(enemy->speed().value == 0, each.isBrokenOff);
        // A charge broken off leaves the robot's destination where it stands. After the others,
        // the original end is still the destination when the approach takes over.
        const Vector3 goal = each.isBrokenOff ? enemy->position().value : chargeEnd;
        EXPECT_LT(glm::distance(enemy->destination().value, goal), 1e-3f);

        Teleport(player(), {0, 0, 2});
        EXPECT_TRUE(AwaitState(enemy, AIState::Charging));
    }
}

TEST_F(AITest, AChargeStartedRightAgainstAWallGoesNowhere) {
    StartWithCharge();
    const EntityRef enemy = Spawn({-4.6f, 0, 0});
    ASSERT_TRUE(app().RunUntil([&] { return enemy->hasBaseSpeed(); }));
    const Vector3 start = enemy->position().value;
    ASSERT_GT(start.x, -5);
    ASSERT_LT(start.x, -4);

    // The wall case above ends about 1 unit from the block's face. This robot starts nearer than
    // that, so such an end would lie behind it; the destination must be its own position, not a
    // step backwards.
    AssetLibrary::Get<ChargeWeapon>("TestWeapon").Attack(contexts(), enemy.get(), {-9, 1, 0}, nullptr, nullptr);
    EXPECT_LT(glm::distance(enemy->destination().value, start), 1e-4f);
}

TEST_F(AITest, AnEnemyNearItsTargetChangesWeaponsOnlyAfterAShot) {
    // Twelve hits of 1 leave the player alive, whereas the usual 10 would use up its 100 health by
    // the tenth. The spare weapon is based on the first, so the two differ in nothing but
    // identity, and the loop compares addresses.
    StartFight({{"TestWeapon.json", WeaponOf("MeleeWeapon", R"("baseDamage": 1, "attacksPerSecond": 1)")},
                {"SpareWeapon.json", R"({"base": "TestWeapon"})"},
                {"Juggler.json", R"({"base": "Fighter", "weapons": ["TestWeapon", "SpareWeapon"]})"}});
    const EntityRef enemy = Spawn({0, 0, 3}, "Juggler");
    int changes = 0;
    for (int shot = 0; shot < 12; ++shot) {
        const Weapon* used = enemy->hasEquippedWeapon() ? &EquippedWeaponOf(*enemy) : nullptr;
        ASSERT_TRUE(AwaitNextAttack(enemy));
        Tick(3);
        const Weapon* chosen = &EquippedWeaponOf(*enemy);
        changes += used && chosen != used;
        // Attacks come once a second, so 3 frames and 0.8 s end before the next one. A change
        // inside this window would therefore not follow a shot.
        ASSERT_FALSE(app().RunUntil([&] { return &EquippedWeaponOf(*enemy) != chosen; }, 0.8));
    }
    // The choice may fall on the same weapon again, so one change among the twelve shots is
    // enough.
    EXPECT_GT(changes, 0);
}

TEST_F(AITest, ASkittishEnemyStepsAsideAtWalkingSpeedWhenHit) {
    StartFight({{"Coward.json", R"({"base": "Fighter", "isRunningOnHit": true})"}});
    const EntityRef enemy = Spawn({0, 0, 4}, "Coward");
    app().RunFor(0.5);
    RequestHit(player(), *enemy, 1);
    Tick(2);
    EXPECT_EQ(enemy->aIState().value, AIState::Dodging);
    EXPECT_EQ(enemy->speed().value, 4);

    ASSERT_TRUE(AwaitState(enemy, AIState::Approaching, 0.8));
    // The enemy starts at x = 0 and may step to either side, hence the absolute value. At speed 4,
    // a side-step of 2.6 lasts about 0.65 s, inside the 0.8 s allowed above.
    EXPECT_NEAR(std::abs(enemy->position().value.x), 2.6f, 0.15f);
    EXPECT_FALSE(enemy->hasAIStateDuration());

    // One that is held fast gives up after a second.
    enemy->ReplaceBaseSpeed(0);
    RequestHit(player(), *enemy, 1);
    ASSERT_TRUE(AwaitState(enemy, AIState::Dodging, 0.1));
    // The two waits bracket the limit: still dodging after 0.9 s, over by 1.1 s.
    EXPECT_FALSE(AwaitState(enemy, AIState::Approaching, 0.9));
    EXPECT_TRUE(AwaitState(enemy, AIState::Approaching, 0.2));
}

TEST_F(AITest, NobodyDodgesDuringAChargeOrWithoutATarget) {
    StartWithCharge();
    // The block hides this one from the player at the origin, so it has no target; the other is in
    // the open lane and charges. Both get the flag that makes a hit robot dodge, so the missing
    // dodge is due to their state.
    const EntityRef hidden = Spawn({-9, 0, 0});
    const EntityRef charger = Spawn({0, 0, 4.9f});
    ASSERT_TRUE(AwaitState(charger, AIState::Charging));
    for (const EntityRef& enemy : {hidden, charger}) {
        enemy->setRunningOnHit(true);
        RequestHit(player(), *enemy, 1);
    }
    Tick(3);
    EXPECT_EQ(hidden->aIState().value, AIState::Idle);
    EXPECT_EQ(charger->aIState().value, AIState::Charging);
}

}  // namespace
}  // namespace Corvane::Testing
