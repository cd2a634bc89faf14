/*
 * Uses skills through requests and watches their cooldowns, damage and movement. Start boots an
 * arena with fixed skill settings and stops the player's own fire, so that damage to a dummy comes
 * from the skill. Use then files a request that the following ticks carry out, and the tests read
 * health, positions and leftover entities. Cooldowns are counted in fill, not in time.
 */
#include "game_core/state/game_state.h"
#include "game_support/player_test.h"
#include "gameplay/projectiles/projectile.h"
#include "gameplay/skills/skill.h"

namespace Corvane::Testing {
namespace {

class SkillsTest : public PlayerTest {
protected:
    void Start(ContentFiles files = {}) {
        // Insert keeps entries that are already there, so a test's own file replaces the whole
        // default: the wall test's Dash has none of the values below.
        files.insert({
            {"+Dash.json", R"({"distance": 4, "duration": 0.3, "ignoreDamageWhileDashing": true})"},
            {"+Grenade.json", R"({"delay": 100, "damage": 50, "projectileSpeed": 10,
                "grenadeDamageMultiplier": "Proportional", "projectile": {"lifeTime": 0.9, "explosionRange": 1.5}})"},
            {"+Shockwave.json", R"({"delay": 60, "range": 6, "spreadTime": 0.4, "damage": 25, "knockbackPower": 1})"},
            {"+Turret.json", R"({"maxTurretDuration": 4})"},
        });
        BootArena(std::move(files));
        StartQuietRun();
        player().setAttackCommand(false);
    }

    static GameEntity& SkillEntity(const std::string& name) {
        return *AssetLibrary::Find<Skill>(name)->FindEntity(game());
    }
    static float Cooldown(const std::string& name) { return SkillEntity(name).skillCooldown().value; }
    static int CountOf(const Matcher<GameEntity>& matcher) {
        return static_cast<int>(game().GetGroup(matcher).count());
    }

    // Nothing happens until the next tick. Cooldown is read from the skill's own entity, which the
    // request names along with the user.
    static void Use(const std::string& name) {
        game().CreateEntity()->AddUseSkillRequest(SkillEntity(name).id().value, player().id().value);
    }
};

struct FillCounter : Object, ISkillFilledListener {
    int count = 0;
    void OnSkillFilled(GameEntity* /*skillEntity*/) override { ++count; }
};

TEST_F(SkillsTest, OnlyFillOrANewRunPaysOffACooldown) {
    Start();
    FillCounter filled;
    game().CreateEntity()->AddSkillFilledListener(&filled);
    Use("Grenade");
    Use("Shockwave");
    app().RunFor(3);
    EXPECT_EQ(Cooldown("Grenade"), 100);

    // The two fills add up to 80 within one tick: the Grenade goes from 100 to 20, and the
    // Shockwave from 60 to 0 rather than below. Only the Shockwave is full, so the listener is
    // called once.
    game().CreateEntity()->AddAddSpecialFill(70);
    game().CreateEntity()->AddAddSpecialFill(10);
    Tick();
    EXPECT_EQ(Cooldown("Grenade"), 20);
    EXPECT_EQ(Cooldown("Shockwave"), 0);
    EXPECT_EQ(filled.count, 1);

    ChangeGameState(game(), GameState::PreGameplay);
    Tick();
    EXPECT_EQ(Cooldown("Grenade"), 0);
}

TEST_F(SkillsTest, ARequestThatArrivesAfterItsUserFellIsDropped) {
    Start();
    // The player falls before the request is handled, so neither a cooldown nor a projectile may
    // result.
    player().setKilled(true);
    Use("Grenade");
    Tick(2);
    EXPECT_EQ(Cooldown("Grenade"), 0);
    EXPECT_EQ(CountOf(GameMatcher::Projectile), 0);
}

TEST_F(SkillsTest, AGrenadeLandsOnItsTargetWithTheWeaponsLevel) {
    Start();
    Equip(Give("Blaster", {}, 3));
    const EntityRef dummy = AddDummy({-3, 0, 3});
    Tick(2);
    Use("Grenade");
    app().RunFor(0.6);
    // With a level 3 weapon the grenade does 150, three times its 50. The dummy is about 4.2 away,
    // which a speed of 10 covers within the 0.6 seconds.
    EXPECT_EQ(dummy->health().value, 850);
    EXPECT_EQ(CountOf(GameMatcher::Projectile), 0);
}

TEST_F(SkillsTest, AGrenadeWithoutATargetFliesAheadAsFarAsItCan) {
    // A short aggro distance keeps the dummy at 9 from being a target. The grenade then flies for
    // its full life of 0.9 seconds at speed 10, which is 9 units, and lands on the dummy anyway.
    // After 24 ticks, about half that time, it is halfway.
    Start({{"+PlayerConfig.json", R"({"aggroDistance": 1})"}});
    const EntityRef dummy = AddDummy({0, 0, 9});
    player().ReplaceRotation(0);
    Use("Grenade");
    Tick(24);
    EXPECT_NEAR(game().GetGroup(GameMatcher::Projectile).GetSingleEntity()->targetPositionProgress().value, 0.5, 0.03);
    app().RunFor(1);
    EXPECT_EQ(dummy->health().value, 950);
}

TEST_F(SkillsTest, AShockwaveHitsEachEnemyInRangeOnceAndWipesOutShots) {
    Start();
    const EntityRef near = AddDummy({2, 0, 0});
    // Just inside the range of 6, while the dummy at 8 is just outside; the ring must reach its
    // full size.
    const EntityRef atTheRim = AddDummy({0, 0, 5.9f});
    const EntityRef far = AddDummy({-8, 0, 0});
    const EntityRef shot =
        AssetLibrary::Find<Projectile>("PlainShot")
            ->Create(contexts(), 0, far->id().value, far->team().value, 5, position() - Axis::forward * 3.0f, {});
    Use("Shockwave");
    app().RunFor(0.8);

    EXPECT_FALSE(shot);
    EXPECT_EQ(near->health().value, 975);
    // It stood at 2, and a knockback of 1 moves it to 3.
    EXPECT_NEAR(near->position().value.x - position().x, 3, 0.05);
    EXPECT_EQ(atTheRim->health().value, 975);
    EXPECT_EQ(far->health().value, 1000);
    EXPECT_EQ(CountOf(GameMatcher::Shockwave), 0);

    Use("Shockwave");
    app().RunFor(0.8);
    EXPECT_EQ(near->health().value, 950) << "the pooled ring must work again";
}

TEST_F(SkillsTest, ATurretFightsWithTheUsersHealthUntilItsTimeIsUp) {
    Start();
    const int itemsBefore = CountOf(GameMatcher::EquipmentItem);
    const EntityRef dummy = AddDummy({-4, 0, -3});
    player().ReplaceHealth(40);
    Use("Turret");
    app().RunFor(2);

    const EntityRef turret = game().GetGroup(GameMatcher::Turret).GetSingleEntity();
    // The turret starts with the user's 40 health and loses it evenly over its 4 seconds, so half
    // is left after 2.
    EXPECT_NEAR(turret->health().value, 20, 0.5);
    EXPECT_LT(dummy->health().value, 1000);
    app().RunFor(2.2);
    EXPECT_FALSE(turret);
    // The turret's own equipment must go with it.
    EXPECT_EQ(CountOf(GameMatcher::EquipmentItem), itemsBefore);
}

TEST_F(SkillsTest, ADashCoversItsDistanceUnhurtAndThroughEnemies) {
    Start();
    contexts().input.ReplaceJoystickInput({0, 0});
    player().ReplaceRotation(90);
    // Without a target in reach the player keeps facing along the dash.
    player().ReplaceAggroDistance(0);
    const EntityRef dummy = AddDummy({2, 0, 0});
    const Vector3 start = position();
    Use("Dash");
    Tick(3);
    // A second request in mid-dash must not lengthen it: the player still ends 4 from the start.
    // The hit filed next arrives during the dash and must do nothing.
    Use("Dash");
    GameEntity* hit = game().CreateEntity();
    hit->AddDealDamageRequest(dummy->id().value, player().id().value);
    hit->AddDamage(10);
    Tick(30);
    EXPECT_LT(glm::distance(position(), start + Axis::right * 4.0f), 0.01);
    EXPECT_EQ(player().health().value, 100);

    contexts().input.ReplaceJoystickInput({-1, 0});
    // From 4 the player walks back towards the dummy at 2. Twenty ticks at speed 5 would cover 2
    // units, so less than 1 means the dummy blocks the way.
    EXPECT_GT(Travel(20).x, -1) << "enemies are solid again";
    EXPECT_FALSE(player().isIgnoreDamage());
}

TEST_F(SkillsTest, ADashStopsAtAWallAndUsesTheSkillChainedToIt) {
    Start({{"+Dash.json", R"({"distance": 60, "onDashFinishedSkill": "Shockwave", "useOnDashFinishedSkill": true})"}});
    player().ReplaceRotation(90);
    Use("Dash");
    // The wall ends the dash long before its 60 units. The Shockwave's cooldown then shows that
    // the chained skill was used even though the dash was cut short.
    EXPECT_NEAR(Travel(50).x, 10.5, 0.5);
    EXPECT_EQ(Cooldown("Shockwave"), 60);
}

}  // namespace
}  // namespace Corvane::Testing
