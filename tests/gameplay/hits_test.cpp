/*
 * Checks hits from the shot, blow or blast that causes them to the health, push and reactions that
 * follow. Most tests build their own projectile or weapon from a JSON snippet, start a fight with
 * it, place targets around the player and let time run. Others skip the flight and create the
 * request or trigger entity themselves, so that one tick shows how it is settled. Losses are read
 * from the targets, and single hits from the log behind hits(), which also tells critical ones
 * apart.
 */
#include <gmock/gmock.h>

#include "game_core/state/game_state.h"
#include "game_support/fight_test.h"
#include "gameplay/combat/hit_reaction_system.h"
#include "gameplay/pickups/pickup.h"
#include "gameplay/player/player_config.h"
#include "gameplay/projectiles/projectile.h"
#include "gameplay/skills/dash_skill.h"
#include "gameplay/weapons/ranged_weapons.h"

namespace Corvane::Testing {
namespace {

class HitsTest : public FightTest {
protected:
    /// Fires the shot along +z, and gives what each target has lost once it is gone.
    std::vector<float> LossesTo(const std::string& shot, const std::vector<Vector3>& places, float speed) {
        // Each call starts a new fight with this shot as an asset, so no loss carries over from
        // the case before.
        StartFight({{"Shot.json", shot}});
        std::vector<EntityRef> targets;
        targets.reserve(places.size());
        for (const Vector3& place : places) targets.push_back(SpawnTarget(place));
        Fire("Shot", Axis::forward, speed);
        app().RunFor(2);
        // With a shot or blast still about, the losses read next might not be final.
        EXPECT_EQ(Count(GameMatcher::AnyOf(GameMatcher::Projectile, GameMatcher::Explosion)), 0);

        std::vector<float> losses;
        losses.reserve(targets.size());
        for (const EntityRef& target : targets) losses.push_back(LossOf(*target));
        return losses;
    }

    // The member pointer picks which modifier the new entity carries. The caller still has to list
    // the entity among the player's sources for it to count.
    static GameEntity& NewSource(void (GameEntity::*add)(float), float value) {
        GameEntity* source = game().CreateEntity();
        (source->*add)(value);
        return *source;
    }
};

TEST_F(HitsTest, EachKindOfShotReachesWhomItShould) {
    // Losses are listed in the order of the places. The speed applies to all cases but the one
    // that sets its own, where a single step has to span two targets.
    struct Case {
        std::string_view what;
        std::string shot;
        std::vector<Vector3> places;
        std::vector<float> losses;
        float speed = 10;
    };
    // The shot splits after 3 units and spreads its parts evenly over 90 degrees. Three parts fly
    // at -45, 0 and 45, two take the outer ways, and a single one goes straight on.
    const auto splitting = [](int amount) {
        return ShotOf("SplittingProjectile", fmt::format(R"("splitDistance": 3, "splittedAmount": {}, "splitAngle": 90,
                                                            "splittedProjectile": "TestShot")",
                                                         amount));
    };
    // The doubled braces are literal ones for the formatter. Growth takes 0.8 seconds, which at
    // speed 10 is 8 units of flight.
    const auto growing = [](float size) {
        return ShotOf("GrowingProjectile", fmt::format(R"("growSize": {}, "growTime": 0.8, "viewTemplate": {{
            "base": "TestShotView", "behaviours": {{"GrowingProjectileView": {{}}}}}})",
                                                       size));
    };
    // One lane straight ahead. A life of 0.45 covers 4.5 units, enough to touch the target at 5
    // but not the one at 7. The blast of range 3.5 starts at the first target, which takes 10 from
    // the shot and 10 from the blast; the second, 2 further on, takes 10, and the third, 4 away,
    // nothing.
    const std::vector<Vector3> row{{0, 0, 3}, {0, 0, 5}, {0, 0, 7}};
    // From the split at (0, 0, 3), 45 degrees to either side leads through x = 3 or -3 at z = 6,
    // and straight on leads to z = 7.
    const std::vector<Vector3> fan{{-3, 0, 6}, {0, 0, 7}, {3, 0, 6}};
    // Both stand 1.5 aside. At z = 2 the shot has had a quarter of its growth and still misses; by
    // z = 9 it is fully grown and touches. The case of size 1 shows that an ungrown shot misses
    // both.
    const std::vector<Vector3> besideTheLane{{1.5f, 0, 2}, {1.5f, 0, 9}};

    // The slowing shot would cover 10 units in its life of 1 second, so only the loss of speed
    // keeps it from the first target. Where a splitting shot hits at 3.65, the target takes 40: 10
    // from the shot and 10 from each of three parts. The aside target then gets none, as the parts
    // are spent on the first.
    for (const Case& each : std::initializer_list<Case>{
             {"plain", ShotOf("Projectile"), row, {10, 0, 0}},
             // Both lie within its second step, the first that it takes with its view.
             {"plain, touching two in one step",
              ShotOf("Projectile"),
              {{0, 0, 6}, {0, 0, 7.5f}, {0, 0, 12}},
              {10, 10, 0},
              250},
             {"piercing", ShotOf("PiercingProjectile", R"("destroyOnEnemyCollision": false)"), row, {10, 10, 10}},
             {"short-lived",
              ShotOf("Projectile", R"("lifeTime": 0.45, "destroyOnEnemyCollision": false)"),
              row,
              {10, 10, 0}},
             {"slowing down", ShotOf("Projectile", R"("dampenSpeed": 25, "lifeTime": 1)"), row, {0, 0, 0}},
             {"splitting in three", splitting(3), fan, {10, 10, 10}},
             {"splitting in two", splitting(2), fan, {10, 0, 10}},
             {"splitting in one", splitting(1), fan, {0, 10, 0}},
             {"splitting where it hits", splitting(3), {{0, 0, 3.65f}, {-3, 0, 6}}, {40, 0}},
             {"not growing", growing(1), besideTheLane, {0, 0}},
             {"growing", growing(12), besideTheLane, {0, 10}},
             {"exploding on a hit", ShotOf("ExplosiveProjectile", R"("explosionRange": 3.5)"), row, {20, 10, 0}},
         }) {
        EXPECT_EQ(LossesTo(each.shot, each.places, each.speed), each.losses) << each.what;
    }
}

TEST_F(HitsTest, TheFastestShotPassesThroughNeitherRobotNorWall) {
    StartFight();
    const RangedWeapon* fastest = nullptr;
    for (const RangedWeapon* each : AssetLibrary::All<RangedWeapon>()) {
        // Lasers are left out, so the speed compared is that of weapons whose projectile travels.
        if (dynamic_cast<const LaserWeapon*>(each)) continue;
        if (!fastest || each->projectileSpeed > fastest->projectileSpeed) fastest = each;
    }
    const EntityRef robot = SpawnTarget({0, 0, 5});
    const EntityRef behindWall = SpawnTarget({-7.7f, 0, 0});
    // A push would move the robot between rounds, and all twenty are to start from the same
    // distance.
    robot->setNonKnockbackable(true);

    // Every phase of the step, and speeds well beyond that of the content.
    for (int i = 0; i < 20; ++i) {
        // Starts from the highest speed that the randomness allows and rises to 1 + 19 * 0.23 =
        // 5.37 times that. The uneven factor also shifts where each step ends relative to robot
        // and wall.
        const float speed = fastest->projectileSpeed * (1 + fastest->projectileSpeedRandomness) * (1 + i * 0.23f);
        robot->ReplaceHealth(100);
        std::vector<GameEntity*> shots;
        for (const Vector3& direction : {Axis::forward, -Axis::right}) {
            // Created with speed 0, the shots stay in place during the tick below and get their
            // real speed after it. One flies at the robot, the other at the wall with a target
            // behind it.
            shots.push_back(fastest->projectile->Create(contexts(), 0, player().id().value, player().team().value, 1,
                                                        {}, direction));
        }
        // A shot that a weapon fires has its view before it first moves.
        Tick();
        for (GameEntity* shot : shots) shot->ReplaceSpeed(speed);
        ASSERT_TRUE(app().RunUntil([] { return Count(GameMatcher::Projectile) == 0; }));
        EXPECT_GT(LossOf(*robot), 0) << speed;
        EXPECT_EQ(LossOf(*behindWall), 0) << speed;
    }
}

TEST_F(HitsTest, AnExplosionHurtsTheOtherTeamWithinItsRangeAndPushesItAlongTheGround) {
    StartFight({{"Bomb.json", ShotOf("ExplosiveProjectile", R"("explosionRange": 3, "knockbackPower": 2)")}});
    const EntityRef within = SpawnTarget({0, 0, 2.82f});
    const EntityRef beyond = SpawnTarget({0, 0, -2.84f});
    // At speed 0 and destroyed at once, the bomb goes off where it was fired, so both distances
    // are measured from the player.
    Fire("Bomb", {}, 0)->setDestroy(true);
    app().RunFor(1);

    // The centre is one unit up, so the range ends at 2.83 on the ground.
    EXPECT_EQ(LossOf(*within), 10);
    EXPECT_TRUE(within->isExplosionDamage());
    EXPECT_EQ(LossOf(*beyond), 0);
    EXPECT_EQ(LossOf(player()), 0);
    // The push of 2 points from the raised centre to the feet. Its level share is 2.82 / sqrt(2.82
    // * 2.82 + 1) = 0.943, and the part that points down is dropped, so the target stays on the
    // ground.
    EXPECT_NEAR(within->position().value.z, 2.82f + 2 * 0.943f, 0.02f);
    EXPECT_EQ(within->position().value.y, 0);
}

TEST_F(HitsTest, KnockbackIsTheDistancePushed) {
    struct Case {
        std::string_view what;
        std::string weapon;
        float perk;
        float distance;
    };
    // The level part of the way from the feet to an aim point 4 ahead and 1 up.
    constexpr float level = 0.97f;
    const std::string gun =
        WeaponOf("RangedWeapon", R"("knockback": 1, "projectileSpeed": 20, "projectile": "Pusher")");
    // The weapon pushes by 1 and the shot adds 0.5, which makes 1.5 whether or not there is a
    // perk. A blow of 1 with a perk of 2 makes 3. All are scaled by the level share, 4 / sqrt(17)
    // = 0.97.
    for (const Case& each : std::initializer_list<Case>{
             {"a shot adds its own power", gun, 0, 1.5f * level},
             {"a shot leaves the perk to blows and blasts", gun, 2, 1.5f * level},
             {"a blow", WeaponOf("MeleeWeapon", R"("knockback": 1)"), 0, level},
             {"a blow adds the perk", WeaponOf("MeleeWeapon", R"("knockback": 1)"), 2, 3 * level},
         }) {
        StartFight(
            {{"PlayerWeapon.json", each.weapon}, {"Pusher.json", ShotOf("Projectile", R"("knockbackPower": 0.5)")}});
        const EntityRef target = SpawnTarget({0, 0, 4});
        Equip(Give("PlayerWeapon"));
        // The weapon has to be in hand before the attack command is given.
        Tick();
        player().AddKnockbackModifierSource(&NewSource(&GameEntity::AddKnockbackModifier, each.perk));
        player().setAttackCommand(true);
        app().RunFor(1.5);
        EXPECT_NEAR(glm::distance(target->position().value, Vector3(0, 0, 4)), each.distance, 0.05f) << each.what;
    }
}

TEST_F(HitsTest, CriticalHitsFollowTheWeaponAndThePerks) {
    struct Case {
        float weaponChance;
        std::optional<float> perkChance;
        float perkDamage;
        float share;
        float damage;
    };
    StartFight({{"+WeaponsConfig.json", R"({"criticalDmgMultiplier": 2})"}});
    const EntityRef target = SpawnTarget({0, 0, 4});
    // The weapon's chance is a fraction and the perk's a percentage: 0.1 and 15 add up to 0.25.
    // Perk damage raises the multiplier in the same way, so 50 turns 2 into 2.5 and a hit of 10
    // into 25. In the last case a weapon chance of 1 yields no critical hit, because the player
    // has no chance sources at all.
    for (const Case& each : std::initializer_list<Case>{
             {0, 0, 0, 0, 0}, {1, 0, 0, 1, 20}, {0, 100, 50, 1, 25}, {0.1f, 15, 0, 0.25f, 20}, {1, {}, 0, 0, 0}}) {
        weapon().weapon().value->criticalHitChance = each.weaponChance;
        player().ReplaceCriticalDamageModifierSources(
            {&NewSource(&GameEntity::AddCriticalDamageModifier, each.perkDamage)});
        player().ReplaceCriticalChanceModifierSources(
            {&NewSource(&GameEntity::AddCriticalChanceModifier, each.perkChance.value_or(0))});
        // The component was set just above, so there is one to remove. An absent component differs
        // from a source worth 0, as the second case shows with all hits critical.
        if (!each.perkChance) player().RemoveCriticalChanceModifierSources();

        hits().clear();
        // Even 400 hits of 25 take just 10000, so the target outlives them and every one is
        // logged.
        target->ReplaceMaxHealth(1e5f);
        target->ReplaceHealth(1e5f);
        for (int i = 0; i < 400; ++i) RequestHit(player(), *target, 10);
        Tick();

        ASSERT_EQ(hits().size(), 400u);
        // At a share of 0.25 the spread over 400 hits is about 0.022, so 0.06 leaves room for
        // chance and still tells the cases apart.
        EXPECT_NEAR(std::ranges::count_if(hits(), &HitLog::Hit::isCritical) / 400.0f, each.share, 0.06f);
        for (const HitLog::Hit& hit : hits()) ASSERT_EQ(hit.damage, hit.isCritical ? each.damage : 10);
    }
}

TEST_F(HitsTest, AllHitsOfATickLandAndThenTheDeadTakeNoMore) {
    StartFight();
    const EntityRef target = SpawnTarget({0, 0, 4});
    target->setIgnoreDamage(true);
    RequestHit(player(), *target, 50);
    Tick();
    EXPECT_EQ(LossOf(*target), 0);

    target->setIgnoreDamage(false);
    RequestHit(player(), *target, 110);
    RequestHit(player(), *target, 30);
    Tick();
    // 100 - 110 - 30: the second hit counts although the first was fatal, and health is not
    // stopped at 0.
    EXPECT_EQ(target->health().value, -40);
    EXPECT_TRUE(target->isKilled());
    EXPECT_FALSE(player().hasTargetDefenderEntityId());

    RequestHit(player(), *target, 30);
    Tick();
    // Of four requests, the one ignored and the one on the dead target leave no entry, yet all
    // four are used up.
    EXPECT_EQ(hits().size(), 2u);
    EXPECT_EQ(Count(GameMatcher::DealDamageRequest), 0);
}

TEST_F(HitsTest, AHitReachesAnEarlierSystemOnceEvenIfItWasFatal) {
    // Records what the base class passes on, so that a repeated or missing report shows up in the
    // list.
    struct Reaction : HitReactionSystem {
        explicit Reaction(Contexts& contexts) : HitReactionSystem(contexts) {}
        void OnHit(GameEntity* attacker, GameEntity* defender, float damage) override {
            seen.emplace_back(attacker, defender, damage);
        }
        std::vector<std::tuple<GameEntity*, GameEntity*, float>> seen;
    };
    StartFight();
    Reaction reaction(contexts());
    const EntityRef target = SpawnTarget({0, 0, 4});
    // A finished hit, put together by hand with the components that the reaction reads, on a
    // target already marked for destruction.
    GameEntity* event = game().CreateEntity();
    event->setDamageDealt(true);
    event->AddDamage(7);
    event->AddTargetDefenderEntityId(target->id().value);
    event->AddAttacker(&player());
    target->setDestroy(true);

    // The system runs ahead of the game's own tick, as one placed before the damage systems would.
    // The extra rounds would reveal a second report of the same event.
    for (int i = 0; i < 3; ++i) {
        reaction.Execute();
        reaction.Cleanup();
        Tick();
    }
    // Attacker and damage arrive even though the defender is null, so an override of OnHit has to
    // check the defender before using it.
    EXPECT_THAT(reaction.seen, testing::ElementsAre(std::tuple(&player(), nullptr, 7)));
}

TEST_F(HitsTest, ADashReflectsAShotWhichKeepsItsTeam) {
    StartFight();
    Resolve<PlayerConfig>().dashSkill->reflectProjectiles = true;
    const EntityRef enemy = SpawnTarget({0, 0, 4});
    const EntityRef shot =
        AssetLibrary::Get<Projectile>("TestShot")
            .Create(contexts(), 10, enemy->id().value, enemy->team().value, 10, {0, 0, 6}, -Axis::forward);
    // Starting at z = 6, the shot has by now passed its owner at z = 4 without a hit and is still
    // short of the player.
    ASSERT_TRUE(app().RunUntil([&] { return shot->position().value.z < 2; }));

    player().setIsDashing(true);
    // Reports the contact by hand while the dash is on, instead of timing the dash to the flight.
    game().CreateEntity()->AddProjectileCollision(shot->id().value, player().id().value);
    Tick();
    player().setIsDashing(false);
    EXPECT_EQ(shot->ownerEntityId().value, player().id().value);
    // On its way back the shot crosses the enemy at z = 4 again. It now belongs to the player but
    // keeps the enemy's team, so nobody is hurt.
    ASSERT_TRUE(app().RunUntil([&] { return shot->position().value.z > 6; }));
    EXPECT_THAT(hits(), testing::IsEmpty());
}

TEST_F(HitsTest, LeavingPlayEndsEveryShot) {
    StartFight({{"Bomb.json", ShotOf("ExplosiveProjectile", R"("explosionRange": 3)")}});
    Fire("TestShot", Axis::forward, 1);
    Fire("Bomb", Axis::forward, 1);
    Tick(2);
    ChangeGameState(game(), GameState::PreGameplay);
    Tick();
    EXPECT_EQ(Count(GameMatcher::Projectile), 0);
    // The bomb bursts as it is removed, and its blast needs one more tick to go.
    EXPECT_EQ(Count(GameMatcher::Explosion), 1);
    Tick();
    EXPECT_EQ(Count(GameMatcher::Explosion), 0);
}

TEST_F(HitsTest, AShotFliesLevelAtHeightOneFacingItsWayUntilItsLifeIsSpent) {
    StartFight({{"Brief.json", ShotOf("Projectile", R"("lifeTime": 0.05)")}});
    struct Case {
        Vector3 aim;
        Vector3 direction;
        float rotation;
    };
    // Aims are flattened to the ground and scaled to length 1, so (0, 0.5, 1) becomes (0, 0, 1).
    // Rotation is in degrees from +z towards +x. A zero aim has to stay zero rather than be
    // divided by its length.
    for (const auto& [aim, direction, rotation] : std::initializer_list<Case>{{{0, 0.5f, 1}, {0, 0, 1}, 0},
                                                                              {{1, 0, 0}, {1, 0, 0}, 90},
                                                                              {{0, 0, -1}, {0, 0, -1}, 180},
                                                                              {{-1, 0, 0}, {-1, 0, 0}, -90},
                                                                              {{0, 0, 0}, {0, 0, 0}, 0}}) {
        GameEntity& shot = *AssetLibrary::Get<Projectile>("Brief").Create(
            contexts(), 0, player().id().value, player().team().value, 10, {4, 2.5f, -4}, aim);
        // Fired from a height of 2.5, it is put at 1; x and z are kept.
        EXPECT_EQ(shot.position().value, Vector3(4, 1, -4));
        EXPECT_EQ(shot.startPosition().value, Vector3(4, 1, -4));
        EXPECT_EQ(shot.movementDirection().value, direction);
        EXPECT_FLOAT_EQ(shot.rotation().value, rotation) << aim.x << " " << aim.y << " " << aim.z;
    }

    // 0.03 and 0.01 are left after the first two ticks; the third ends every one of them.
    Tick(2);
    EXPECT_EQ(Count(GameMatcher::Projectile), 5);
    Tick();
    EXPECT_EQ(Count(GameMatcher::Projectile), 0);
}

TEST_F(HitsTest, APickupIsPickedOnceAndOnlyByThePlayer) {
    // With automatic pickup and the pull both off, the triggers created below are what can collect
    // the orb.
    StartFight({{"Token.json", R"({"base": "CoinOrb", "autoPickup": false, "pullingToPlayerPositionDistance": 0})"}});
    const EntityRef enemy = SpawnTarget({0, 0, -4});
    const EntityRef orb = AssetLibrary::Get<Pickup>("Token").Create(contexts(), {0, 0, 9}, 0, 5);
    const int coins = player().coins().value;
    const auto touch = [&](const EntityRef& picker) { game().CreateEntity()->AddPickupTrigger(orb, picker); };

    touch(enemy);
    // A trigger may have no picker at all; it must neither collect the orb nor stay behind.
    touch(nullptr);
    Tick(2);
    EXPECT_TRUE(orb);

    // Two triggers in one tick and a third after it pay 5 together, not 10 or 15.
    touch(&player());
    touch(&player());
    Tick();
    touch(&player());
    Tick(2);
    EXPECT_EQ(player().coins().value, coins + 5);
    EXPECT_EQ(Count(GameMatcher::PickupTrigger), 0);
}

TEST_F(HitsTest, AChestShowsOnlyToThePlayerAndNotInTheFirstRoom) {
    StartFight();
    const EntityRef enemy = SpawnTarget({0, 0, -4});
    GameEntity* chest = game().CreateEntity();
    // Sends one trigger and checks that the tick uses it up, whether or not the chest is then
    // shown.
    const auto isShownTo = [&](const GameEntity& picker) {
        game().CreateEntity()->AddChestTrigger(chest->id().value, picker.id().value);
        Tick();
        EXPECT_EQ(Count(GameMatcher::ChestTrigger), 0);
        return chest->isDisplayed();
    };

    EXPECT_FALSE(isShownTo(player()));
    // Written directly, so that no other room is loaded.
    stage().roomsCompleted().value = 1;
    // The enemy tries before the player, since a chest already shown would hide that the enemy's
    // touch did nothing.
    EXPECT_FALSE(isShownTo(*enemy));
    EXPECT_TRUE(isShownTo(player()));
    EXPECT_EQ(chest->ownerEntityId().value, player().id().value);
}

}  // namespace
}  // namespace Corvane::Testing
