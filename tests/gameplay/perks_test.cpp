/*
 * Measures what each perk does to a running game by playing it out: a player with the perk on an
 * equipped item shoots, walks or gets hurt, and the result is compared with an expected number.
 * The fixture holds one measuring method per kind of outcome, and the perkCases table pairs a perk
 * with such a method and with the values expected with and without it. PerkEffectTest walks that
 * table, while the tests after it cover how perks add up, run out, leave self-inflicted damage
 * alone and are described. A measurement needs a booted arena, equipped items and a started run,
 * in that order, which StartWith provides.
 */
#include <gmock/gmock.h>

#include "game_support/player_test.h"
#include "gameplay/combat/combat_config.h"
#include "gameplay/items/equipment_item.h"
#include "gameplay/items/rarity.h"
#include "gameplay/perks/perks_config.h"

namespace Corvane::Testing {
namespace {

class PerksTest : public PlayerTest {
public:
    /// Boots with a perk that has one value at every power, and puts it on the equipped weapon or armour.
    void StartWith(const std::string& perk, float value, const std::string& item = "Blaster") {
        // The doubled braces are fmt's escapes for literal ones. Equal minValue and maxValue make
        // the power of 1 given below irrelevant. The Sawblade gets no knockback of its own, so
        // that the push it gives comes from the perk alone.
        BootArena({{"+" + perk + ".json", fmt::format(R"({{"minValue": {0}, "maxValue": {0}}})", value)},
                   {"+WeaponsConfig.json", R"({"criticalDmgMultiplier": 2})"},
                   {"+Sawblade.json", R"({"baseDamage": 10, "range": 8, "criticalHitChance": 0, "knockback": 0,
                                         "weaponDamageMultiplier": "Proportional"})"}});
        Equip(Give(item, {{perk, 1}}));
        StartQuietRun();
    }

    /// Waits for the first hit, and holds fire from then on.
    EntityRef HitOnce(const Vector3& offset = {0, 0, 5}) {
        const EntityRef dummy = AddDummy(offset);
        // Relies on a dummy starting with 1000 health, so that the first loss of any size ends the
        // wait.
        EXPECT_TRUE(app().RunUntil([&] { return dummy->health().value < 1000; }));
        player().setAttackCommand(false);
        return dummy;
    }

    static float LostBy(const EntityRef& robot) { return robot->maxHealth().value - robot->health().value; }

    float DamageOfAHit() { return LostBy(HitOnce()); }

    float DamageOfACriticalHit() {
        // A chance of 100 makes the hit certain to be critical: 10 damage times the multiplier of
        // 2 is 20, and the perk's 50 percent raises that to 25.
        armor().ReplaceCriticalChanceModifier(100);
        Equip(armor());
        return DamageOfAHit();
    }

    // Fire is not held here, so the sum stands for the number of shots: 200 is 20 hits of 10. The
    // tolerance of 10.1 in the table allows one shot more or less at the edge of the ten seconds.
    float DamageInTenSeconds() {
        const EntityRef dummy = AddDummy({0, 0, 5});
        app().RunFor(10);
        return LostBy(dummy);
    }

    float FarthestHit() {
        // Tries distances from far to near in steps of one and returns the first that gets a hit,
        // so the result is 12.95 less a whole number. A range of 8 gives 7.95, and 25 percent
        // more, 10, gives 9.95. Zero means that nothing was hit.
        for (float distance = 12.95f; distance > 0; --distance) {
            const EntityRef dummy = AddDummy({0, 0, distance - 2});
            player().ReplacePosition(dummy->position().value - Axis::forward * distance);
            player().setWasForceMoved(true);
            app().RunFor(0.8);
            if (LostBy(dummy) > 0) return distance;
            // A dummy that was missed has to go, and the player has to return to the spawn point,
            // or the next, shorter distance would be measured with the old dummy still about and
            // from a shifted place.
            dummy->setDestroy(true);
            player().ReplacePosition(game().playerSpawnPoint().value);
        }
        return 0;
    }

    float DamageThatItTakesToDie() {
        float taken = 0;
        // The step is added after each hit, so the hit that kills is counted: a robot with 100
        // health falls to the 20th hit and the result is 100. The limit of 1000 ends the loop if
        // the robot never dies.
        for (; !player().isKilled() && taken < 1000; taken += 5) {
            Hurt(player(), 5, -1);
            Tick();
        }
        return taken;
    }

    float HealedInTwoSeconds() {
        // Starting at half health leaves room for healing, which would not show on a full robot.
        // The same goes for HealedByAHit.
        player().ReplaceHealth(50);
        Tick(100);
        return player().health().value - 50;
    }

    // A hit of 10 with a perk of 40 percent gives back 4.
    float HealedByAHit() {
        player().ReplaceHealth(50);
        HitOnce();
        Tick(10);
        return player().health().value - 50;
    }

    // The dummy starts 5 away, so whatever distance there is beyond 5 is the push. Two seconds let
    // the movement come to rest first.
    float PushOfAHit() {
        const EntityRef dummy = HitOnce();
        app().RunFor(2);
        return glm::distance(dummy->position().value, position()) - 5;
    }

    /// The knockback perk pushes with blows and blasts, not with shots.
    float PushOfABlow() {
        Equip(Give("Sawblade"));
        return PushOfAHit();
    }

    float WalkInASecond() {
        contexts().input.ReplaceJoystickInput({1, 0});
        return Travel(50).x;
    }

    // The second dummy stands in line behind the one at 5, and the extra ticks give a shot that
    // went through the first time to reach it.
    float DamageBehindTheTarget() {
        const EntityRef behind = AddDummy({0, 0, 7});
        HitOnce();
        Tick(15);
        return LostBy(behind);
    }

    float SpeedAfterAHit() {
        const EntityRef dummy = HitOnce();
        Tick();
        return dummy->maxSpeed().value;
    }

    // The eight seconds let the burning finish, so the 8 it adds on top of the hit's 10 is
    // complete.
    float DamageOfAHitInTheEnd() {
        const EntityRef dummy = HitOnce();
        app().RunFor(8);
        return LostBy(dummy);
    }

    // Only files a request, which takes effect when the game next ticks; callers must tick before
    // they look at the result.
    static void Hurt(const GameEntity& robot, float damage, int attackerId) {
        GameEntity* request = game().CreateEntity();
        request->AddDealDamageRequest(attackerId, robot.id().value);
        request->AddDamage(damage);
    }
};

struct PerkCase {
    const char* perk;
    float value;
    // One of the fixture's measuring methods, called on the running test, so that a row can choose
    // its own way of looking at the game.
    float (PerksTest::*measure)();
    float without;
    float with;
    float tolerance = 0.01f;
    // The item that carries the perk. A measure that equips another weapon needs the perk on
    // armour, as PushOfABlow does: its Sawblade would displace a Blaster and the perk with it.
    const char* item = "Blaster";
};

const PerkCase perkCases[] = {
    {"DamagePerk", 30, &PerksTest::DamageOfAHit, 10, 13},
    {"CriticalChancePerk", 100, &PerksTest::DamageOfAHit, 10, 20},
    {"CriticalDamagePerk", 50, &PerksTest::DamageOfACriticalHit, 20, 25},
    {"FireRatioPerk", 50, &PerksTest::DamageInTenSeconds, 200, 300, 10.1f},
    {"FireRangePerk", 25, &PerksTest::FarthestHit, 7.95f, 9.95f},
    {"HealthPerk", 25, &PerksTest::DamageThatItTakesToDie, 100, 125},
    {"HealthRegenPerk", 10, &PerksTest::HealedInTwoSeconds, 0, 20},
    {"LifeStealPerk", 40, &PerksTest::HealedByAHit, 0, 4},
    {"KnockbackPerk", 1.5f, &PerksTest::PushOfABlow, 0, 1.5f, 0.05f, "ScoutArmor"},
    {"MovementSpeedPerk", 20, &PerksTest::WalkInASecond, 5, 6},
    {"PiercingBulletsPerk", 0, &PerksTest::DamageBehindTheTarget, 0, 10},
    {"SlowingBulletsPerk", 30, &PerksTest::SpeedAfterAHit, 10, 7, 0.1f},
    {"BurningBulletsPerk", 8, &PerksTest::DamageOfAHitInTheEnd, 10, 18},
};

class PerkEffectTest : public PerksTest, public testing::WithParamInterface<PerkCase> {};

// Measures with the perk first, then again after a reboot without it. Saved equipment comes back
// after a reboot, so plain items are equipped over those with the perk; otherwise the second
// measurement would still include it.
TEST_P(PerkEffectTest, ChangesTheOutcomeByItsAmount) {
    const PerkCase& perk = GetParam();
    StartWith(perk.perk, perk.value, perk.item);
    EXPECT_NEAR((this->*perk.measure)(), perk.with, perk.tolerance);

    Reboot();
    Equip(Give("Blaster"));
    // The string_view makes this compare text; two const char pointers would be compared by
    // address.
    if (perk.item != std::string_view("Blaster")) Equip(Give(perk.item));
    StartQuietRun();
    EXPECT_NEAR((this->*perk.measure)(), perk.without, perk.tolerance);
}

// The perk's name becomes the name of the test, so it must be unique in the table and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(, PerkEffectTest, testing::ValuesIn(perkCases),
                         [](const auto& each) { return each.param.perk; });

TEST_F(PerksTest, WeaponAndArmourAddUpAndSpareItemsDoNotCount) {
    StartWith("DamagePerk", 20);
    Equip(Give("ScoutArmor", {{"DamagePerk", 1}, {"DamagePerk", 0}}));
    Give("Blaster", {{"DamagePerk", 1}});
    // The weapon gives 20 percent and the armour twice 20, so 10 becomes 16. Multiplying the
    // bonuses would give 17.28, and counting the spare Blaster 18.
    EXPECT_FLOAT_EQ(DamageOfAHit(), 16);
}

TEST_F(PerksTest, ASlowAboveAHundredStopsItsTargetAndWearsOff) {
    StartWith("SlowingBulletsPerk", 250);
    const EntityRef dummy = HitOnce();
    Tick(2);
    // Taking 250 percent off a speed of 10 would give -15; the slow has to stop at zero.
    EXPECT_EQ(dummy->maxSpeed().value, 0);
    app().RunFor(8);
    EXPECT_NEAR(dummy->maxSpeed().value, 10, 0.05);
}

TEST_F(PerksTest, HealingDoesNotLiftARobotThatHasRunOutOfHealth) {
    StartWith("HealthRegenPerk", 50, "ScoutArmor");
    Equip(Give("Blaster", {{"LifeStealPerk", 1}}));
    // The hit comes before health is set to 0, so that both life steal and regeneration are at
    // work around the moment the robot runs out.
    HitOnce();
    player().ReplaceHealth(0);
    Tick(5);
    EXPECT_TRUE(player().isKilled());
    EXPECT_EQ(player().health().value, 0);
}

TEST_F(PerksTest, HurtingOneselfSetsNoPerkOff) {
    StartWith("LifeStealPerk", 50);
    Equip(Give("ScoutArmor", {{"SlowingBulletsPerk", 1}, {"BurningBulletsPerk", 1}}));
    // The player is both attacker and victim. Life steal would return 10 of the 20, burning would
    // take more than 20, and slowing would bring the speed below 5.
    Hurt(player(), 20, player().id().value);
    Tick(50);
    EXPECT_EQ(player().health().value, 80);
    EXPECT_EQ(player().maxSpeed().value, 5);
}

TEST_F(PerksTest, ARarityThatAsksForTooManyPerksGetsEachOnceWithADescription) {
    BootArena({{"Greedy.json", R"({"base": "Common", "perks": 99})"}});
    const GameEntity* item = AssetLibrary::Find<EquipmentItem>("Blaster")->CreateForOwner(
        contexts(), &player(), 1, AssetLibrary::Find<Rarity>("Greedy"), std::nullopt);
    Tick();

    std::string text;
    // The item ends up with as many perks as the table has rows, so a new perk needs a row in
    // perkCases or this count fails.
    EXPECT_EQ(item->perks().values.size(), std::size(perkCases));
    EXPECT_EQ(Resolve<PerksService>().GetPerksDescriptions(item, text), std::ssize(perkCases));
    EXPECT_THAT(text, testing::Not(testing::ContainsRegex("[{_]")));
}

TEST_F(PerksTest, DescriptionsSumEachKindInOrderOfFirstOccurrence) {
    BootArena({{"+DamagePerk.json", R"({"minValue": 10, "maxValue": 20})"}});
    // Power picks a value between the limits: 0.5 gives 15, and -3 counts as 0 and gives 10, which
    // makes 25. Piercing comes second and has no number in its line.
    const GameEntity& item = Give("Blaster", {{"DamagePerk", 0.5f}, {"PiercingBulletsPerk", 1}, {"DamagePerk", -3}});
    Tick();

    std::string text;
    EXPECT_EQ(Resolve<PerksService>().GetPerksDescriptions(&item, text), 2);
    EXPECT_THAT(text, testing::MatchesRegex("[^\n]*25[^\n]*\n[^\n0-9]+"));
    EXPECT_EQ(item.damageModifier().value, 25);
}

}  // namespace
}  // namespace Corvane::Testing
