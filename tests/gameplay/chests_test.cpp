/*
 * Plays a stage of two rooms up to its chest and checks what becomes of it: opened, left behind,
 * or carried into the next stage. ClearStage fights through both rooms and Touch walks the player
 * up to the chest. Opening is then set by hand, and the ticks that follow hand out the item.
 */
#include "game_core/state/game_state.h"
#include "game_support/stage_test.h"
#include "gameplay/chests/chest.h"
#include "gameplay/items/equipment_item.h"

namespace Corvane::Testing {
namespace {

class ChestsTest : public StageTest {
protected:
    void SetUp() override {
        // Equal bounds fix the level change at 2, and a chance of 0 rules out Common, so the
        // reward can be compared exactly.
        BootStage({{WaveOf(1)}, {WaveOf(1)}}, {{"+ChestsConfig.json", R"({"minLevelChange": 2, "maxLevelChange": 2})"},
                                               {"+SupplyChest.json", R"({"items": ["Rocket"], "rarityChance": [
                        {"rarity": "Common", "chance": 0}, {"rarity": "Epic", "chance": 5}]})"}});
    }

    /// The chest that then stands in the room, if any.
    GameEntity* ClearStage() {
        EnterGameplay();
        ClearRoom();
        EXPECT_EQ(CountOf(GameMatcher::Chest), 0);
        LeaveRoom();
        ClearRoom();
        return game().GetGroup(GameMatcher::Chest).GetSingleEntity();
    }

    void Touch(const GameEntity& chest) {
        PlacePlayer(chest.position().value);
        Await([&] { return chest.isDisplayed(); });
    }
};

TEST_F(ChestsTest, AnOpenedChestsItemIsSavedAndTheStageGivesNoSecondChest) {
    player().equippedWeapon().value->ReplaceLevel(7);
    player().equippedArmor().value->ReplaceLevel(20);
    GameEntity& chest = *ClearStage();
    Touch(chest);
    Tick(2);
    chest.setOpened(true);
    Tick(2);
    EXPECT_EQ(CountOf(GameMatcher::Chest), 0);

    Reboot();
    const EntityRef item = player().equipment().items.back();
    EXPECT_EQ(item->equipmentItem().value->name(), "Rocket");
    EXPECT_EQ(item->rarity().value->name(), "Epic");
    // The weapon's 7 plus the change of 2; the armour's 20 would have given 22.
    EXPECT_EQ(item->level().value, 9);
    EXPECT_FALSE(item->isEquipped());
    EXPECT_EQ(ClearStage(), nullptr);
}

TEST_F(ChestsTest, AnUntouchedChestGoesWithItsRewardWhenTheRunEndsOrTheRoomIsLeft) {
    for (const bool isLeft : {false, true}) {
        // These references turn false once their entities are gone, which a plain pointer could
        // not show.
        const EntityRef chest = ClearStage();
        const EntityRef reward = chest->reward().value;
        if (isLeft) {
            LeaveRoom();
        } else {
            ChangeGameState(game(), GameState::PreGameplay);
            Tick(10);
        }
        EXPECT_FALSE(chest);
        EXPECT_FALSE(reward);
    }
}

TEST_F(ChestsTest, ADisplayedChestOutlivesItsStageWithoutCostingTheNextOnesChest) {
    const EntityRef chest = ClearStage();
    Touch(*chest.get());
    game().CreateEntity()->AddMapExitTrigger(game().mapExitEntity()->id().value, player().id().value);
    Tick(20);
    ASSERT_EQ(stage().level().value, 2);
    const std::size_t itemCount = player().equipment().items.size();
    chest->setOpened(true);
    Tick();
    EXPECT_EQ(player().equipment().items.size(), itemCount + 1);
    // The claim is booked to stage 1, where the chest came from, though stage 2 is running; booked
    // to 2, it would use up that stage's chest.
    EXPECT_EQ(game().lastRewardClaimedStageLevel().value, 1);
}

}  // namespace
}  // namespace Corvane::Testing
