#include "gameplay/items/armor.h"
#include "gameplay/items/rarity.h"
#include "gameplay/player/player_config.h"
#include "gameplay/weapons/weapon.h"
#include "ui/equipment/equipment_panel.h"
#include "ui/popups/popup_service.h"
#include "ui/screen_test.h"

namespace Corvane::Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class EquipmentScreenTest : public ScreenTest {
protected:
    void SetUp() override {
        Boot();
        Settle();
        Tap("EquipmentButton");
    }

    static EquipmentItem& weapon() { return *Resolve<PlayerConfig>().playerWeapon; }
    static EquipmentItem& armor() { return *Resolve<PlayerConfig>().playerArmor; }
    static int coins() { return player().coins().value; }
    EquipmentPanel& screen() { return In<EquipmentPanel>("EquipmentScreen"); }

    GameEntity* Give(EquipmentItem& item, int level, int rarity = 0) {
        GameEntity* entity = item.CreateForOwner(
            contexts(), &player(), level, Resolve<RaritiesConfig>().rarities.at(rarity), std::vector<PerkEntry>());
        player().equipment().items.emplace_back(entity);
        player().NotifyEquipmentChanged();
        Tick(2);
        return entity;
    }

    std::vector<GameEntity*> ListedItems() {
        std::vector<GameEntity*> items;
        for (SceneObject* row : screen().panelsContainer->object().children()) {
            items.push_back(row->Get<EquipmentItemPanel>().entity());
        }
        return items;
    }
};

TEST_F(EquipmentScreenTest, ListsTheOpenTabsSpareItemsByRarityThenLevel) {
    GameEntity* low = Give(weapon(), 2);
    GameEntity* rare = Give(weapon(), 1, 1);
    GameEntity* spareArmor = Give(armor(), 1);
    GameEntity* high = Give(weapon(), 9);
    EXPECT_THAT(ListedItems(), ElementsAre(rare, high, low));
    EXPECT_EQ(screen().GetSpawnedPanel(high)->color(), screen().oddRowColor);
    EXPECT_EQ(screen().equippedItemPanel->entity(), player().equippedWeapon().value.get());

    Tap("ArmorTab");
    EXPECT_THAT(ListedItems(), ElementsAre(spareArmor));
    EXPECT_EQ(screen().equippedItemPanel->entity(), player().equippedArmor().value.get());
}

TEST_F(EquipmentScreenTest, ScrollsToTheLastOfSixtyItemsAndEachTabKeepsItsPlace) {
    GameEntity* worst = Give(weapon(), 1);
    for (int level = 2; level <= 60; ++level) Give(weapon(), level);
    SceneObject& sellButton = screen().GetSpawnedPanel(worst)->sellButton->object();
    ASSERT_FALSE(Playtest::TouchPointOf(sellButton));

    const Vector2 grip = UIRect::Of(Visible("ItemList")).screenCenter();
    for (int flings = 0; flings < 40 && !Playtest::TouchPointOf(sellButton); ++flings) {
        app().Touch(TouchEvent::Phase::Down, grip);
        for (float y = 50; y <= 250; y += 50) app().Touch(TouchEvent::Phase::Move, grip + Vector2(0, y));
        app().Touch(TouchEvent::Phase::Up, grip + Vector2(0, 250));
        app().RunFor(2);
    }
    ASSERT_TRUE(Playtest::TouchPointOf(sellButton));

    Tap("ArmorTab");
    Tap("WeaponsTab");
    EXPECT_TRUE(Playtest::TouchPointOf(screen().GetSpawnedPanel(worst)->sellButton->object()));
}

TEST_F(EquipmentScreenTest, AFlightThatEndsAfterATabChangeLeavesTheOpenTabsItemInTheSlot) {
    GameEntity* spare = Give(weapon(), 3);
    driver().Tap("EquipButton");
    Tick(2);
    ASSERT_TRUE(IsVisible("FlyingRow"));
    Tap("ArmorTab");
    EXPECT_FALSE(IsVisible("FlyingRow"));
    EXPECT_EQ(screen().equippedItemPanel->entity(), player().equippedArmor().value.get());
    Tap("WeaponsTab");
    EXPECT_EQ(screen().equippedItemPanel->entity(), spare);
}

TEST_F(EquipmentScreenTest, TwoUpgradeTapsBeforeATickSpendTheCoinsOnce) {
    player().ReplaceCoins(weapon().GetUpgradeCost(1));
    Tick();
    screen().equippedItemPanel->OnUpgradeClick();
    screen().equippedItemPanel->OnUpgradeClick();
    Settle();
    EXPECT_EQ(player().equippedWeapon().value->level().value, 2);
    EXPECT_EQ(coins(), 0);
    EXPECT_EQ(TextOf("Coins"), "0");
    const MultipleSpriteButton& look = *screen().equippedItemPanel->upgradeButtonSprites;
    EXPECT_EQ(look.object().Get<Image>().sprite, look.disabled);
}

TEST_F(EquipmentScreenTest, ADoubleTapAsksOnceAndSellsOnce) {
    GameEntity* spare = Give(weapon(), 4);
    Give(weapon(), 2);
    const int before = coins();
    screen().GetSpawnedPanel(spare)->OnSellClick();
    screen().GetSpawnedPanel(spare)->OnSellClick();
    Settle();
    EXPECT_THAT(TextOf("Message"), HasSubstr("LVL 4"));

    Button& accept = Visible("AcceptButton").Get<Button>();
    accept.Submit();
    accept.Submit();
    app().RunFor(2);
    EXPECT_FALSE(Resolve<PopupService>().isShowing());
    EXPECT_EQ(coins(), before + weapon().GetUpgradeCost(3));
    EXPECT_EQ(TextOf("Coins"), std::to_string(coins()));
    EXPECT_EQ(ListedItems().size(), 1u);
}

TEST_F(EquipmentScreenTest, APromptSellsTheItemThatItNamedThoughItsRowShowsAnother) {
    const EntityRef named = Give(weapon(), 4);
    const EntityRef other = Give(armor(), 7);
    const EquipmentItemPanel* row = screen().GetSpawnedPanel(named.get());
    Tap("SellButton");
    screen().OpenArmorsTab();
    ASSERT_EQ(row->entity(), other.get());

    Tap("AcceptButton");
    EXPECT_FALSE(named);
    EXPECT_THAT(ListedItems(), ElementsAre(other.get()));
}

TEST_F(EquipmentScreenTest, APromptSellsNothingThatHasBeenEquippedOrIsGone) {
    const EntityRef spare = Give(weapon(), 4);
    const int before = coins();
    Tap("SellButton");
    game().CreateEntity()->AddEquipItemCommand(player().id().value, spare->id().value);
    Settle();
    Tap("AcceptButton");
    EXPECT_EQ(player().equippedWeapon().value, spare);
    EXPECT_TRUE(spare);

    const EntityRef old = ListedItems().at(0);
    Tap("SellButton");
    std::erase(player().equipment().items, old);
    player().NotifyEquipmentChanged();
    old->setDestroy(true);
    Tick(2);
    const EntityRef newcomer = Give(weapon(), 5);
    Tap("AcceptButton");
    EXPECT_TRUE(newcomer);
    EXPECT_EQ(coins(), before);
}

TEST_F(EquipmentScreenTest, TheBackKeyLeavesOneLayerAtATime) {
    const EntityRef spare = Give(weapon(), 2);
    Tap("SellButton");
    PressBack();
    EXPECT_FALSE(IsVisible("AcceptButton"));
    EXPECT_TRUE(IsVisible("WeaponsTab"));
    EXPECT_TRUE(spare);

    PressBack();
    EXPECT_FALSE(IsVisible("WeaponsTab"));
    EXPECT_TRUE(Playtest::TouchPointOf("PlayButton"));
    PressBack();
    EXPECT_EQ(TextOf("Header"), "QUIT?");
    PressBack();
    EXPECT_FALSE(IsVisible("Header"));
    EXPECT_FALSE(driver().hasQuit());
}

}  // namespace
}  // namespace Corvane::Testing
