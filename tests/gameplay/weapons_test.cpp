/*
 * Checks the numbers of weapons and armour by plain calculation, and their behaviour in simulated
 * fights. A fight starts with weapon assets overridden by JSON, places enemies or targets at
 * measured spots around the player, runs game time and then reads the hit log, the health lost and
 * the attack times. Overrides go in through StartFight, so a case with another weapon starts a new
 * fight. Where one fight serves several rounds, the health and the enemy, and the log where it is
 * read, are reset in between.
 */
#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "game_core/balance/math_functions.h"
#include "game_support/fight_test.h"
#include "gameplay/ai/ai_service.h"
#include "gameplay/items/armor.h"
#include "gameplay/items/equipment_item_info.h"
#include "gameplay/weapons/attacker.h"
#include "gameplay/weapons/ranged_weapons.h"

namespace Corvane::Testing {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

// Fields without the outer braces, so that a test can append its own. The interval test adds a
// second angle and speed and counts on the later ones being used.
constexpr std::string_view beam = R"("fadeInTime": 0.5, "angle": 60, "projectileSpeed": 60,
    "template": {"base": "EnemyWeaponBase"},
    "projectile": {"type": "LaserProjectile", "viewTemplate": "EnemyBeam", "destroyOnEnemyCollision": false})";

// Level 1 gives 0.5 and level 3 gives 1.5, which puts odd base values exactly on a half.
struct HalfPerLevel : MathFunction {
    float GetValue(float x) const override { return x / 2; }
};

TEST(ItemNumbers, StatsRoundHalvesToEvenAndCountTheReload) {
    HalfPerLevel curve;
    Shotgun gun;
    gun.weaponDamageMultiplier = &curve;
    gun.baseDamage = 5;
    // 5 * 0.5 = 2.5 goes down to 2, while 5 * 1.5 = 7.5 goes up to 8: a half goes to the even
    // neighbour.
    EXPECT_EQ(gun.GetDamage(1), 2);
    EXPECT_EQ(gun.GetDamage(3), 8);

    gun.attacksPerSecond = 2;
    // Level 4 doubles the damage to 10, and two attacks a second make 20.
    EXPECT_FLOAT_EQ(gun.GetDPS(4), 20);
    gun.ammo = 6;
    gun.reloadTime = 1;
    // Six attacks take 3 seconds and the reload 1 more, so 60 damage is spread over 4 seconds.
    EXPECT_FLOAT_EQ(gun.GetDPS(4), 15);

    gun.bullets = 5;
    gun.angle = 40;
    gun.range = 9;
    gun.criticalHitChance = 0.01f;
    // The 15 per second of one bullet, times five bullets.
    EXPECT_FLOAT_EQ(gun.GetStatValue(4), 75);
    EXPECT_EQ(gun.GetScore(4), 181);

    Armor armor;
    armor.armorHealthMultiplier = &curve;
    armor.baseHealth = 201;
    armor.movementSpeed = 6;
    // 100.5 becomes 100 and 301.5 becomes 302, by the same rounding as for damage.
    EXPECT_EQ(armor.GetHealth(1), 100);
    EXPECT_EQ(armor.GetHealth(3), 302);
    EXPECT_EQ(armor.GetScore(), 103);
}

TEST(ItemNumbers, TheSavedListKeepsItsFormat) {
    const std::string text =
        R"({"array":[{"item":"Blaster","level":3,"rarity":"Rare","perks":[{"name":"A","power":0.5},{"name":"A","power":1.0}]}]})";
    // The whole text is compared, so the order of the keys, the 1.0 and both perks of the same
    // name have to survive the round trip.
    EXPECT_EQ(EquipmentItemInfoList::FromJson(text).value().ToJson(), text);
    EXPECT_EQ(EquipmentItemInfoList().ToJson(), R"({"array":[]})");
    for (const char* broken : {"", "[]", R"({"array":3})"}) {
        EXPECT_FALSE(EquipmentItemInfoList::FromJson(broken)) << broken;
    }
}

class WeaponsTest : public FightTest {
protected:
    /// An enemy that shoots from where it stands, as of its first attack.
    EntityRef AwaitAttackFrom(const Vector3& place) {
        const EntityRef enemy = Spawn(place);
        // The wanted distance lies just past the enemy's own, so it has no need to walk nearer
        // before it attacks.
        enemy->ReplaceOptimalDistanceToDefender(glm::length(place) + 0.1f);
        EXPECT_TRUE(app().RunUntil([&] { return enemy->hasLastAttackTime(); }));
        return enemy;
    }

    // Needs StartFight first, with PlayerWeapon.json if the test shapes the weapon. The attack
    // command stays on, so the player goes on attacking without a touch.
    void ArmPlayer() {
        Equip(Give("PlayerWeapon"));
        player().setAttackCommand(true);
    }
};

TEST_F(WeaponsTest, EachKindHurtsByItsDamageAtItsTime) {
    struct Case {
        std::string_view type;
        std::string_view fields;
        float distance;
        /// From the attack to the first hit.
        float delay;
        // The shotgun's 30 is three bullets of 10. Five bullets over 16 degrees fly 4 degrees
        // apart; at a distance of 6 the inner ones pass 0.42 from the centre and hit, the outer
        // ones 0.83 and miss.
        float loss;
    };
    // A shot has hit once it is within 0.65 of the player's centre, and a charge within 1.8.
    for (const Case& each : std::initializer_list<Case>{
             {"RangedWeapon", R"("projectile": "TestShot", "projectileSpeed": 10)", 6, 0.55f, 10},
             {"Shotgun", R"("projectile": "TestShot", "projectileSpeed": 10, "bullets": 5, "angle": 16)", 6, 0.55f, 30},
             {"ArtilleryWeapon", R"("zoneTemplate": "StrikeZone", "projectile": {"type": "ExplosiveProjectile",
                                    "viewTemplate": "MortarShell", "lifeTime": 1, "explosionRange": 2})",
              6, 1.02f, 10},
             {"LaserWeapon", beam, 6, 0.94f, 10},
             {"MeleeWeapon", R"("range": 2)", 1.9f, 0, 10},
             {"ChargeWeapon", R"("speedMultiplier": 3)", 6, 0.38f, 10},
         }) {
        SCOPED_TRACE(each.type);
        StartFight({{"TestWeapon.json", WeaponOf(each.type, each.fields)}});
        const float start = Time::time();
        const EntityRef enemy = AwaitAttackFrom({0, 0, each.distance});
        const float attackTime = enemy->lastAttackTime().value;
        app().RunFor(2);

        // Aiming takes the same time for each kind, so the delays below are measured from the
        // attack and not from the spawn.
        EXPECT_NEAR(attackTime - start, 0.54f, 0.05f);
        ASSERT_FALSE(hits().empty());
        // The plain shot flies 6 - 0.65 = 5.35 at speed 10, about 0.54 seconds. The beam fades in
        // for 0.5 and needs another 0.5 to swing 30 of its 60 degrees to the middle, but touches
        // the player's edge a little earlier.
        EXPECT_NEAR(hits().front().time - attackTime, each.delay, 0.05f);
        EXPECT_FLOAT_EQ(LossOf(player()), each.loss);
    }
}

TEST_F(WeaponsTest, ARobotKilledWhileItAimsDoesNotFire) {
    StartFight({{"TestWeapon.json", WeaponOf("RangedWeapon", R"("projectile": "TestShot", "projectileSpeed": 10)")}});
    const EntityRef enemy = Spawn({0, 0, 6});
    // Killed in the tick before its aim would end.
    ASSERT_TRUE(app().RunUntil([&] {
        // The limit is one and a half steps, not one, so that rounding in the countdown cannot
        // make the test miss this tick.
        return enemy->hasCurrentAimingTime() && enemy->currentAimingTime().value <= 1.5f * Time::fixedDeltaTime();
    }));
    enemy->setKilled(true);
    // A shot would need about 0.54 seconds to arrive, so one second is enough to see it.
    app().RunFor(1);
    EXPECT_EQ(Count(GameMatcher::Projectile), 0);
    EXPECT_TRUE(hits().empty());
}

TEST_F(WeaponsTest, ABeamHitsOnceInEachIntervalFromAnySide) {
    // Eight degrees at 8 degrees a second make a sweep of one second, narrow enough to stay on the
    // player for several hits.
    StartFight(
        {{"TestWeapon.json", WeaponOf("LaserWeapon", fmt::format(R"({}, "angle": 8, "projectileSpeed": 8)", beam))}});
    for (const Vector3& place : {Vector3(0, 0, 4), Vector3(0, 0, -4), Vector3(4, 0, 0), Vector3(-3, 0, -3)}) {
        hits().clear();
        player().ReplaceHealth(100);
        const EntityRef enemy = AwaitAttackFrom(place);
        ASSERT_TRUE(app().RunUntil([&] { return !enemy->hasLaserAttack(); }));

        ASSERT_GE(hits().size(), 4u);
        EXPECT_GE(hits()[0].time - enemy->lastAttackTime().value, 0.5f);
        // Four hits span three intervals, so 0.75 seconds means 0.25 for each.
        EXPECT_NEAR(hits()[3].time - hits()[0].time, 0.75f, 0.05f);
        // Removed so that the enemy at the next place shoots alone.
        enemy->setDestroy(true);
    }
}

TEST_F(WeaponsTest, AWallStopsShotsBeamsAndSight) {
    StartFight({{"TestWeapon.json", WeaponOf("LaserWeapon", beam)}});
    const Vector3 behindBlock(-9, 0, 0);
    EXPECT_TRUE(Resolve<AIService>().IsViewObstructed({}, behindBlock));
    EXPECT_FALSE(Resolve<AIService>().IsViewObstructed({}, {9, 0, 0}));

    const EntityRef hidden = Spawn(behindBlock);
    const EntityRef shot = Fire("TestShot", -Axis::right, 20);
    app().RunFor(0.4);
    // The reference turns false once its entity is gone, so this says that the shot has ended.
    EXPECT_FALSE(shot);
    EXPECT_FALSE(hidden->hasTargetDefenderEntityId());
    EXPECT_FALSE(player().hasTargetDefenderEntityId());

    // The player steps behind the block while the beam fades in.
    Teleport(player(), {-3, 0, 4});
    ASSERT_TRUE(app().RunUntil([&] { return hidden->hasLaserAttack(); }));
    const Vector3 block(-6, 0, 0);
    Teleport(*hidden, behindBlock);
    // The player now stands at x = -4 and the enemy at x = -9, with the block at -6 on the
    // straight line between them.
    Teleport(player(), block + Axis::right * 2.0f);
    hidden->laserAttack().laser->ReplaceRotation(60);
    hidden->ReplaceLaserAttack(hidden->laserAttack().laser, 120);
    ASSERT_TRUE(app().RunUntil([&] { return !hidden->hasLaserAttack(); }));
    EXPECT_THAT(hits(), testing::IsEmpty());
}

TEST_F(WeaponsTest, AStrikeZoneGoesWhenItsTargetEscapesBehindCover) {
    StartFight({{"TestWeapon.json", R"({"base": "EnemyMortar", "range": 10})"}});
    const EntityRef enemy = Spawn({-3, 0, 0});
    ASSERT_TRUE(app().RunUntil([&] { return enemy->hasArtilleryAttackIndicator(); }));
    const EntityRef zone = enemy->artilleryAttackIndicator().value;
    // The new place is 6 from the enemy, still within its range of 10, so it is the cover and not
    // the distance that ends the attack.
    Teleport(player(), {-9, 0, 0});
    app().RunFor(0.6);
    EXPECT_FALSE(enemy->hasLastAttackTime());
    EXPECT_FALSE(zone);
}

TEST_F(WeaponsTest, AFanSpreadsEvenlyAndAFanOfOneFliesStraight) {
    // Five bullets leave four gaps in 40 degrees, 10 each, from -20 to 20. A single bullet has no
    // gap to share the angle and flies at 0, and with no bullets nothing may appear.
    for (const std::vector<float>& headings : {std::vector<float>{-20, -10, 0, 10, 20}, {0}, {}}) {
        StartFight({{"PlayerWeapon.json", WeaponOf("Shotgun", fmt::format(R"("projectile": "TestShot", "angle": 40,
                                                   "projectileSpeed": 1, "bullets": {})",
                                                                          headings.size()))}});
        SpawnTarget({0, 0, 8});
        ArmPlayer();
        Tick(5);

        std::vector<float> seen;
        for (const GameEntity* shot : game().GetGroup(GameMatcher::Projectile)) seen.push_back(shot->rotation().value);
        EXPECT_THAT(seen, Pointwise(FloatNear(0.01f), headings));
    }
}

TEST_F(WeaponsTest, AMagazineIsFiredAtTheAttackRateAndThenReloaded) {
    struct Case {
        int ammo;
        float reloadTime;
        std::vector<float> gaps;
    };
    // The wait after the last round is the longer of the reload and the attack gap, not their sum.
    // With 3 rounds the third gap is 2 seconds; with a reload of 0.1 it stays at 0.5. Ammo 0 means
    // no reload at all.
    for (const Case& each : std::initializer_list<Case>{
             {0, 2, {0.5f, 0.5f, 0.5f, 0.5f}},
             {3, 2, {0.5f, 0.5f, 2, 0.5f}},
             {1, 1, {1, 1, 1, 1}},
             {2, 0.1f, {0.5f, 0.5f, 0.5f, 0.5f}},
         }) {
        SCOPED_TRACE(each.ammo);
        StartFight({{"PlayerWeapon.json",
                     WeaponOf("MeleeWeapon", fmt::format(R"("attacksPerSecond": 2, "ammo": {}, "reloadTime": {})",
                                                         each.ammo, each.reloadTime))}});
        SpawnTarget({0, 0, 3});
        ArmPlayer();
        // Four gaps need five hits, hence more hits than gaps.
        ASSERT_TRUE(app().RunUntil([&] { return hits().size() > each.gaps.size(); }));

        std::vector<float> gaps;
        for (std::size_t i = 1; i < hits().size(); ++i) gaps.push_back(hits()[i].time - hits()[i - 1].time);
        EXPECT_THAT(gaps, Pointwise(FloatNear(0.03f), each.gaps));
    }
}

TEST_F(WeaponsTest, ADeadRobotDoesNotFinishItsVolley) {
    StartFight({{"PlayerWeapon.json", WeaponOf("MeleeWeapon", R"("attacksPerSecond": 5, "ammo": 9)")}});
    const EntityRef target = SpawnTarget({0, 0, 3});
    ArmPlayer();
    // Two blows of 10 out of a magazine of nine, so the volley is under way when the player dies.
    ASSERT_TRUE(app().RunUntil([&] { return LossOf(*target) == 20; }));
    player().ReplaceHealth(0);
    // Long enough for five more blows at this rate.
    app().RunFor(1);
    EXPECT_EQ(LossOf(*target), 20);
}

TEST_F(WeaponsTest, ABlowReachesAsFarAsTheWeaponWhateverTheRangePerk) {
    struct Case {
        float perk;
        float distance;
        bool isHit;
    };
    // The second case shows that the perk does no harm at the weapon's own reach, and the third
    // that it adds no reach to the blow.
    for (const Case& each : std::initializer_list<Case>{{0, 2, true}, {50, 2, true}, {50, 2.5f, false}}) {
        SCOPED_TRACE(testing::Message() << each.perk << " " << each.distance);
        StartFight({{"PlayerWeapon.json", WeaponOf("MeleeWeapon", R"("range": 2, "attacksPerSecond": 5)")}});
        const EntityRef target = SpawnTarget({0, 0, each.distance});
        ArmPlayer();
        Tick();
        player().ReplaceFireRangeModifier(each.perk);
        app().RunFor(1);
        // The perk still lets the robot aim and swing at what its arm does not reach.
        EXPECT_TRUE(player().hasLastAttackTime());
        EXPECT_EQ(LossOf(*target) > 0, each.isHit);
    }
}

TEST_F(WeaponsTest, ThePlayerAttacksTheNearestEnemyInSightAndInRange) {
    StartFight({{"PlayerWeapon.json", WeaponOf("MeleeWeapon", R"("attacksPerSecond": 5, "baseDamage": 100)")}});
    // This is the closest of the four, but the block at x = -6 hides it.
    const EntityRef hidden = SpawnTarget({-8, 0, 0});
    const EntityRef beyond = SpawnTarget({0, 0, -10.01f});
    // Ids are kept instead of references, because both of these die. With 100 damage one blow is
    // enough for each, so the log holds one hit apiece.
    const int atTheLimit = SpawnTarget({0, 0, 10})->id().value;
    const int nearest = SpawnTarget({9, 0, 0})->id().value;
    ArmPlayer();
    app().RunFor(2);

    using testing::Field;
    EXPECT_THAT(hits(),
                ElementsAre(Field(&HitLog::Hit::defenderId, nearest), Field(&HitLog::Hit::defenderId, atTheLimit)));
    // With the others dead, the enemy at 10.01 is still chosen as the target, though it is too far
    // to be hit.
    EXPECT_EQ(TargetDefenderOf(game(), player()), beyond.get());
    EXPECT_EQ(LossOf(*hidden), 0);
}

TEST_F(WeaponsTest, ARobotTurnsToItsTargetTheLongWayAcrossItsBack) {
    StartFight();
    SpawnTarget(Yaw(-170) * Axis::forward * 4.0f);
    player().ReplaceRotation(170);
    player().ReplaceMaxRotationSpeed(500);
    // The short way would be 20 degrees across the back, but the turn goes 340 degrees through 0.
    // At 10 degrees a tick, 17 ticks lead from 170 to 0. The next 17 reach -170, and the three
    // left over show that it stops there.
    Tick(17);
    EXPECT_NEAR(player().rotation().value, 0, 0.1f);
    Tick(20);
    EXPECT_NEAR(player().rotation().value, -170, 0.1f);
}

TEST_F(WeaponsTest, EquippingSwapsTheModelAndFlaggingTheSameWeaponKeepsIt) {
    StartFight();
    GameEntity& first = weapon();
    // Kept from before the swap, because the player's start point will then belong to the new
    // model.
    const Ref<Transform> firstMuzzle = player().projectileStartPoint().value;

    // Both changes fall between two ticks, so the weapon must come out equipped as if nothing had
    // happened.
    first.setEquipped(false);
    first.setEquipped(true);
    Tick(2);
    EXPECT_TRUE(first.isEquipped());

    GameEntity& second = Give("Railgun");
    Equip(second);
    EXPECT_FALSE(first.isEquipped());
    EXPECT_EQ(&weapon(), &second);
    EXPECT_FALSE(firstMuzzle->object().isActiveInScene());
    EXPECT_TRUE(player().projectileStartPoint().value->object().isActiveInScene());
}

TEST_F(WeaponsTest, EveryWeaponOfTheGameHurtsAndLeavesNothingBehind) {
    StartFight();
    app().RunFor(1);
    // Items are left out here and counted at the end, when only those the player owns may remain.
    const auto count = [] { return game().count() - Count(GameMatcher::EquipmentItem); };
    const int before = count();

    for (Weapon* kind : AssetLibrary::All<Weapon>()) {
        if (kind->name() == "TestWeapon") continue;
        SCOPED_TRACE(kind->name());
        // Four fifths of the range, but at most 6: a range of 2 gives 1.6, and a range of 10 gives
        // 6.
        const EntityRef enemy = Spawn({0, 0, std::min(kind->range * 0.8f, 6.0f)});
        enemy->ReplaceOptimalDistanceToDefender(7);
        Tick(2);
        kind->CreateForOwner(contexts(), enemy.get(), 1, weapon().rarity().value, std::vector<PerkEntry>())
            ->setEquipped(true);
        EXPECT_TRUE(app().RunUntil([&] { return LossOf(player()) > 0; }, 5));

        enemy->setDestroy(true);
        // Shots and zones still under way may run out during the next seconds without killing the
        // player.
        player().setIgnoreDamage(true);
        app().RunFor(4);
        EXPECT_EQ(count(), before);
        player().setIgnoreDamage(false);
        player().ReplaceHealth(100);
        Teleport(player(), {});
    }
    EXPECT_EQ(Count(GameMatcher::EquipmentItem), std::ssize(player().equipment().items));
}

}  // namespace
}  // namespace Corvane::Testing
