/*
 * Follows enemies from the makeup of a wave, through its release by carriers, to their behaviour
 * in a fight. Waves are passed to BootStage and unfold over ticks, while Spawn puts a single enemy
 * into the world directly to look at its own traits. Several tests change the EnemiesConfig in
 * place, ahead of the ticks that read it. The last one just walks the game's own stage data after
 * a boot.
 */
#include <set>

#include "game_core/state/game_state.h"
#include "game_support/stage_test.h"
#include "gameplay/enemies/enemy.h"
#include "gameplay/items/rarity.h"
#include "gameplay/stages/stage_info.h"
#include "gameplay/stages/stages_config.h"

namespace Corvane::Testing {
namespace {

class EnemiesTest : public StageTest {
protected:
    static GameEntity& Spawn(const std::string& kind, float difficulty = 1, const Vector3& position = {}) {
        return *AssetLibrary::Get<Enemy>(kind).Spawn(contexts(), difficulty, Resolve<EnemiesConfig>(), position);
    }
};

TEST_F(EnemiesTest, AWaveTakesItsGuaranteedEnemiesAndThenWhatFitsItsBudget) {
    struct Case {
        std::string wave;
        int count;
    };
    // With Dummy as the weakest enemy, a budget of 4 buys four. The multiplier makes it 3.96,
    // enough for three. Guaranteed enemies come regardless, so six may exceed the budget, and one
    // without a chance is not drawn again though budget remains. The Giant's 9000 health prices it
    // out despite its chance of 99.
    const std::vector<Case> cases{
        {R"({"enemies": [{"enemy": "Dummy", "chance": 1}]})", 4},
        {R"({"maxEnemiesPerWaveMultiplier": 0.99, "enemies": [{"enemy": "Dummy", "chance": 1}]})", 3},
        {R"({"enemies": [{"enemy": "Dummy", "chance": 1, "guarantedCount": 6}]})", 6},
        {R"({"enemies": [{"enemy": "Giant", "chance": 99}, {"enemy": "Dummy", "chance": 1}]})", 4},
        {R"({"enemies": [{"enemy": "Dummy", "guarantedCount": 1}]})", 1},
    };
    std::vector<std::string> waves;
    waves.reserve(cases.size());
    for (const Case& each : cases) waves.push_back(each.wave);
    BootStage({waves}, {{"+StagesConfig.json", R"({"maxEnemiesPerWave": 4, "weakestEnemy": "Dummy"})"},
                        {"Giant.json", R"({"base": "Dummy", "armor": {"base": "EnemyPlating", "baseHealth": 9000}})"}});
    int number = 0;
    for (const Case& each : cases) {
        stage().ReplaceWaveNumber(++number);
        Tick();
        EXPECT_EQ(CurrentWave(game())->generatedEnemiesCount().value, each.count) << each.wave;
    }
}

TEST_F(EnemiesTest, CarriersUseEveryPointBeforeAnyTwiceAndThenLeave) {
    BootStage({{WaveOf(15)}});
    EnterGameplay();
    game().CreateEntity()->setSpawnWaveRequest(true);
    Tick();
    EXPECT_EQ(CountOf(GameMatcher::UFO), 2) << "a wave is released once";

    std::set<std::pair<float, float>> points;
    // The condition also gathers points whenever it is checked, and the set keeps one entry per
    // place however often it is seen. The wait ends with at least 8 of the 15 out of the queue.
    Await([&] {
        for (const GameEntity* indicator : game().GetGroup(GameMatcher::SpawnIndicator)) {
            points.emplace(indicator->position().value.x, indicator->position().value.z);
        }
        return CurrentWave(game())->enemiesToSpawn().value.size() <= 7;
    });
    EXPECT_EQ(points.size(), 6u);

    AwaitEnemies(15);
    Tick(60);
    EXPECT_EQ(CountOf(GameMatcher::Enemy), 15);
    EXPECT_EQ(CountOf(GameMatcher::UFO), 0);
    // Inactive objects are searched too, so a hull that is merely hidden fails.
    EXPECT_FALSE(Scenes::FindByName("Hull", Inactive::Include));
}

TEST_F(EnemiesTest, ACarrierOnItsWayOutDropsNothingOfTheNextWave) {
    BootStage({{WaveOf(1), WaveOf(9)}});
    EnterGameplay();
    Await([] { return CountOf(GameMatcher::SpawnIndicator) == 1; });
    const EntityRef leaving = game().GetGroup(GameMatcher::UFO).GetSingleEntity();
    // Wave 2 begins while the carrier of wave 1 still exists. Indicators found after it has gone
    // must lie on the spawn points, not along its way out.
    stage().ReplaceWaveNumber(2);
    Await([&] { return !leaving; });
    for (const GameEntity* indicator : game().GetGroup(GameMatcher::SpawnIndicator)) {
        EXPECT_THAT(game().enemySpawnPoints().value, testing::Contains(indicator->position().value));
    }
}

TEST_F(EnemiesTest, AnEnemyGetsItsLevelWeaponsAndHabits) {
    BootStage({{WaveOf(1)}});
    GameEntity& heavy = Spawn("Foreman", 2.5f);
    GameEntity& dodger = Spawn("Skitter", 3.5f, {-4, 0, 0});
    Tick(3);
    // Halves go to the even level: 2.5 gives 2 and 3.5 gives 4. Plain rounding down would make the
    // second 3, and rounding halves up would make the first 3.
    EXPECT_EQ(heavy.level().value, 2);
    EXPECT_EQ(dodger.level().value, 4);
    EXPECT_EQ(heavy.weapons().weapons.size(), 2u);
    EXPECT_FALSE(dodger.hasWeapons());
    EXPECT_FALSE(heavy.isRunningOnHit());
    EXPECT_TRUE(dodger.isRunningOnHit());

    // Its items roll the perks of the enemies' rarity, as any new item does.
    Resolve<EnemiesConfig>().enemiesItemsRarity = &AssetLibrary::Get<Rarity>("Rare");
    const GameEntity& gifted = Spawn("Skitter", 1, {4, 0, 0});
    Tick(3);
    EXPECT_EQ(gifted.equippedArmor().value->perks().values.size(), 1u);
    EXPECT_EQ(gifted.equippedWeapon().value->perks().values.size(), 1u);
}

TEST_F(EnemiesTest, IdleEnemiesAreSentAtThePlayerOnlyWhenNoneHasAnywhereToGo) {
    BootStage({{WaveOf(1)}});
    GameEntity& walker = Spawn("Dummy");
    const GameEntity& idler = Spawn("Dummy", 1, {-4, 0, 0});
    // One enemy with a destination is enough to hold the idle one back, until it is destroyed
    // below.
    walker.AddDestination(Vector3());
    Resolve<EnemiesConfig>().forceAggroWhenNoEnemyHasTarget = true;
    Tick(3);
    EXPECT_FALSE(idler.hasDestination());
    walker.setDestroy(true);
    Await([&] { return idler.hasDestination(); });
    EXPECT_EQ(idler.destination().value, player().position().value);
}

TEST_F(EnemiesTest, EveryKindOfTheGameHurtsAPlayerWhoStandsStill) {
    BootStage({{WaveOf(1)}});
    Resolve<EnemiesConfig>().enemyAttackCooldownAfterSpawn = 0;
    for (const Enemy* kind : AssetLibrary::All<Enemy>()) {
        if (kind->name() == "Dummy") continue;
        // The wait below ends on any missing health, so a wound left by the previous kind would
        // count as this one's; the player has to recover first.
        ChangeGameState(game(), GameState::PreGameplay);
        Tick(200);
        Resolve<EnemiesConfig>().enemySpawnDelay = 1000;
        EnterGameplay();
        Spawn(kind->name(), 1, {-4, 0, 6});
        EXPECT_TRUE(app().RunUntil([] { return player().health().value < player().maxHealth().value; }, 15))
            << kind->name();
    }
}

TEST_F(EnemiesTest, NoWaveOfTheGameCanComeOutEmpty) {
    Boot();
    for (const LevelConfig& level : Resolve<StagesConfig>().levelsConfig->levels) {
        for (const LevelRoomConfig& room : level.rooms) {
            for (const LevelWaveConfig& wave : room.waves) EXPECT_FALSE(wave.GetBaseEnemies().empty());
        }
    }
}

}  // namespace
}  // namespace Corvane::Testing
