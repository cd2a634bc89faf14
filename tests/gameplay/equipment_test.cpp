/*
 * Checks how equipment, upgrades, experience and death change the player. Commands are entities
 * that name an item by id and wait for a tick, so several can be queued and settled together.
 * Expected values build on a player who starts with 100 health and equipment of level 1.
 */
#include "game_core/state/game_state.h"
#include "game_support/player_test.h"
#include "gameplay/experience/experience_config.h"
#include "gameplay/items/equipment_item.h"
#include "gameplay/stages/stages_config.h"

namespace Corvane::Testing {
namespace {

class EquipmentTest : public PlayerTest {
protected:
    void SetUp() override { BootArena({{"+HealthPerk.json", R"({"minValue": 50, "maxValue": 50})"}}); }

    static void Upgrade(const GameEntity& item) {
        game().CreateEntity()->AddLevelUpEquipmentItemCommand(item.id().value);
    }
};

TEST_F(EquipmentTest, EquippingReplacesOnlyTheItemOfItsKind) {
    // Taken before the change, because armor() and weapon() look up whatever is equipped at the
    // time of the call.
    const GameEntity& oldArmor = armor();
    const GameEntity& oldWeapon = weapon();
    const GameEntity& newArmor = Give("RacerArmor");
    Equip(newArmor);

    EXPECT_EQ(&armor(), &newArmor);
    EXPECT_FALSE(oldArmor.isEquipped());
    EXPECT_EQ(&weapon(), &oldWeapon);
    EXPECT_TRUE(oldWeapon.isEquipped());
}

TEST_F(EquipmentTest, WhatIsEquippedAgainStaysEquipped) {
    // The item to put on is here also the one to take off, and it must end up equipped.
    Equip(armor());
    Equip(weapon());
    EXPECT_TRUE(armor().isEquipped());
    EXPECT_TRUE(weapon().isEquipped());
}

TEST_F(EquipmentTest, AnArmourChangeKeepsTheWoundsButNeverKills) {
    const GameEntity& weak = armor();
    // The 30 missing from 100 stay missing: level 3 armour gives 300, hence 270.
    player().ReplaceHealth(70);
    Equip(Give("ScoutArmor", {}, 3));
    EXPECT_EQ(player().health().value, 270);

    // Now 280 are missing, which would leave -180 of the old 100, so health stops at 1.
    player().ReplaceHealth(20);
    Equip(weak);
    EXPECT_EQ(player().maxHealth().value, 100);
    EXPECT_EQ(player().health().value, 1);
}

TEST_F(EquipmentTest, UpgradesCostEachLevelsPriceAndRaiseHealthAtOnce) {
    Equip(Give("Blaster", {{"HealthPerk", 1}}));
    const EquipmentItem& asset = *armor().equipmentItem().value;
    Upgrade(armor());
    Upgrade(armor());
    Upgrade(Give("ScoutArmor", {}, 0));
    Tick();

    EXPECT_EQ(armor().level().value, 3);
    // The armour goes from 1 to 3 for the prices at 1 and 2, and the spare one from 0 to 1 for the
    // price at 0.
    EXPECT_EQ(player().coins().value, -asset.GetUpgradeCost(0) - asset.GetUpgradeCost(1) - asset.GetUpgradeCost(2));
    // Level 3 gives 300, and the perk's 50 works as a percentage: 300 * 1.5 = 450.
    EXPECT_EQ(player().maxHealth().value, 450);
    EXPECT_EQ(player().health().value, 450);
}

TEST_F(EquipmentTest, CommandsForItemsThatAreGoneAreSkipped) {
    // No item has the id -1. The valid upgrade queued behind these two must still go through in
    // the same tick.
    game().CreateEntity()->AddEquipItemCommand(player().id().value, -1);
    game().CreateEntity()->AddLevelUpEquipmentItemCommand(-1);
    Upgrade(weapon());
    Tick();
    EXPECT_EQ(weapon().level().value, 2);
}

using ProgressTest = EquipmentTest;

TEST_F(ProgressTest, ExperienceRaisesOneLevelATickAndKeepsTheRest) {
    const auto& config = Resolve<ExperienceConfig>();
    // Enough for levels 2 and 3 at once, with 1 to spare; the first tick may still raise one level
    // only.
    player().ReplaceExperience(config.GetExpForLevel(2) + config.GetExpForLevel(3) + 1);
    Tick();
    EXPECT_EQ(player().level().value, 2);
    Tick(5);
    EXPECT_EQ(player().level().value, 3);
    EXPECT_EQ(player().experience().value, 1);
    EXPECT_EQ(player().nextLevelExperience().value, config.GetExpForLevel(4));
}

TEST_F(ProgressTest, EachKillPaysCoinsAndDropsItsExperience) {
    StartQuietRun();
    // Only this Dummy has a level, so it alone yields experience, while both pay coins.
    AddDummy({0, 0, 2}, 1)->AddLevel(3);
    AddDummy({2, 0, 0}, 1);
    app().RunFor(5);

    EXPECT_EQ(player().coins().value, 2 * Resolve<StagesConfig>().GetCoinsForEnemyInRoom(1));
    EXPECT_EQ(player().experience().value, Resolve<ExperienceConfig>().GetExpForEnemy(3));
}

TEST_F(ProgressTest, DeathFailsTheStageAndTheNextRunStartsUnhurt) {
    StartQuietRun();
    player().ReplaceBurningDamage(500);
    ASSERT_TRUE(app().RunUntil([] { return stage().stageState().value == StageState::Failed; }));

    ChangeGameState(game(), GameState::PreGameplay);
    app().RunFor(2);
    EXPECT_FALSE(player().isKilled());
    EXPECT_EQ(player().health().value, 100);
}

}  // namespace
}  // namespace Corvane::Testing
