/*
 * Plays a short stage to its chest and goes on as a player would, with touches on the screen. A
 * bot clears the rooms, then SteerTo holds the thumb down until a condition is met and LiftThumb
 * must follow to release it. The long test carries one reward from the chest through equipping,
 * upgrading, selling, quitting and a reboot, each part relying on the coins and items the part
 * before left. The shorter ones cover hasty taps, loss of focus and missing translations.
 */
#include "common/behaviours/pause_manager.h"
#include "common/localization/localization_service.h"
#include "engine/host/device.h"
#include "engine/render/camera.h"
#include "engine/widgets/controls.h"
#include "gameplay/chests/chest.h"
#include "gameplay/items/equipment_item.h"
#include "gameplay/items/equipment_item_info.h"
#include "gameplay/stages/stage_info.h"
#include "playtest/bot/bot.h"
#include "ui/screen_test.h"

namespace Corvane::Testing {
namespace {

using testing::HasSubstr;
using Phase = TouchEvent::Phase;

class JourneyTest : public ScreenTest {
protected:
    static int coins() { return player().coins().value; }
    // Null while no chest stands in the room, which ClearStage uses to know when to stop the bot.
    static GameEntity* chest() { return game().GetGroup(GameMatcher::Chest).GetSingleEntity(); }
    static std::vector<EquipmentItemInfo> items() { return EquipmentItemInfoList(player().equipment().items).array; }

    /// Puts the thumb down and steers toward a place until the condition holds. The thumb stays down.
    void SteerTo(Vector3 place, const std::function<bool()>& hasArrived) {
        const Vector2 screen = Device::screenSize();
        const Vector2 grip = screen * Vector2(0.3f, 0.3f);
        _thumb = grip;
        app().Touch(Phase::Down, grip);
        // The condition is polled, and each time the thumb is aimed afresh, since the player and
        // the camera may have moved. The direction is taken between two projected points, so it
        // holds on the screen whatever the camera's angle. The thumb stays a tenth of the screen's
        // width from its grip: 54 pixels on a screen 540 wide.
        Await([&] {
            if (hasArrived()) return true;
            const Camera& camera = *Camera::main();
            const Vector2 way = camera.WorldToScreen(place) - camera.WorldToScreen(player().position().value);
            _thumb = grip + Normalized(way) * screen.x * 0.1f;
            app().host().Send(TouchEvent{Phase::Move, 0, _thumb});
            return false;
        });
    }

    /// Rests first, as a quick lift would dash.
    void LiftThumb() {
        Settle();
        app().Touch(Phase::Up, _thumb);
    }

    void WalkOut() {
        // Taken before the walk, because the end of this wave's entity is what tells that the room
        // was left. The distance to the exit is not checked.
        const EntityRef wave = CurrentWave(game());
        SteerTo(game().mapExitEntity()->position().value, [&] { return !wave; });
        LiftThumb();
    }

    /// Has the bot play a short stage up to the moment at which its chest stands in the last room.
    void ClearStage() {
        // Each kill pays 25 coins a room number, so the stage pays for an upgrade or two.
        BootStage({{WaveOf(2)}, {WaveOf(1)}},
                  {{"+SupplyChest.json", R"({"items": ["Blaster"]})"},
                   {"+StagesConfig.json", R"({"coinsForEnemyOnStageFunction": {"type": "UpgradeCostFunction"}})"}});
        ASSERT_TRUE(Playtest::Bot(driver()).PlayUntil([] { return chest() != nullptr; }, 120));
    }

    void ReachTheChest() {
        ClearStage();
        // Arrival means that the chest's screen has opened, not that the player stands on the
        // exact spot.
        SteerTo(chest()->position().value, [] { return IsVisible("ChestScreenButton"); });
        LiftThumb();
    }

private:
    Vector2 _thumb;
};

TEST_F(JourneyTest, AStageItsRewardAndTheEquipmentScreenByTouchAlone) {
    ClearStage();
    // Both references are taken before the chest is opened. They later show that the item equipped
    // is the one the chest held, and that the old weapon's entity ends when it is sold.
    const EntityRef oldWeapon = player().equippedWeapon().value;
    const EntityRef reward = chest()->reward().value;
    SteerTo(chest()->position().value, [] { return IsVisible("ChestScreenButton"); });
    const Vector3 atChest = player().position().value;
    LiftThumb();
    Settle();
    EXPECT_EQ(TextOf("Prompt"), "TAP TO OPEN") << "lifting the steering thumb is no tap";
    EXPECT_EQ(TextOf("ChestName"), chest()->chest().value->localizationKey);
    EXPECT_LT(glm::distance(player().position().value, atChest), 0.5f);
    EXPECT_FALSE(IsVisible("HealthBar"));

    driver().Tap("ChestScreenButton");
    Await([] { return TextOf("Prompt") == "TAP TO CONTINUE"; });
    EXPECT_THAT(TextOf("ItemName"), HasSubstr(reward->equipmentItem().value->localizationKey));
    Tap("ChestScreenButton");
    EXPECT_TRUE(IsVisible("HealthBar"));
    EXPECT_LT(glm::distance(player().position().value, atChest), 0.5f) << "the joystick was let go";
    WalkOut();
    EXPECT_EQ(TextOf("StageNumber"), "02");

    Tap("EquipmentButton");
    Tap("EquipButton");
    ASSERT_EQ(player().equippedWeapon().value, reward);

    // Reads the level anew at each call, so it gives the price of the next upgrade even after one
    // was bought.
    const auto cost = [&] { return reward->equipmentItem().value->GetUpgradeCost(reward->level().value); };
    const int level = reward->level().value;
    ASSERT_GE(coins(), cost()) << "the stage pays for an upgrade";
    Tap("UpgradeButton");
    EXPECT_EQ(reward->level().value, level + 1);
    // Counts from 1 for the upgrade already bought, so at most ten are made. The assertion below
    // makes sure that the loop ended for want of coins and not at this limit.
    for (int upgrades = 1; upgrades < 10 && coins() >= cost(); ++upgrades) Tap("UpgradeButton");
    const int upgradedLevel = reward->level().value;
    const int savings = coins();
    ASSERT_LT(savings, cost());
    Tap("UpgradeButton");
    EXPECT_EQ(reward->level().value, upgradedLevel);
    EXPECT_EQ(coins(), savings);

    // The old weapon is expected to sell for its upgrade cost at level 0. The price is worked out
    // now because the sale destroys the entity.
    const int price = oldWeapon->equipmentItem().value->GetUpgradeCost(0);
    Tap("SellButton");
    Tap("CancelButton");
    EXPECT_TRUE(oldWeapon);
    Tap("SellButton");
    Tap("AcceptButton");
    EXPECT_FALSE(oldWeapon);
    EXPECT_EQ(coins(), savings + price);

    // Finds the button by its label, as the question's buttons are told apart by their words.
    const auto answer = [&](const std::string& word) {
        for (SceneObject* button : Visible("Buttons").children()) {
            if (button->GetInChildren<Label>().text() == word) return Tap(*button);
        }
        FAIL() << "no button says " << word;
    };
    // From the equipment screen it takes two presses to reach the question whether to quit; after
    // NO, one is enough.
    PressBack();
    PressBack();
    answer("NO");
    EXPECT_FALSE(driver().hasQuit());
    PressBack();
    answer("YES");
    EXPECT_TRUE(driver().hasQuit());

    const std::vector<EquipmentItemInfo> owned = items();
    Reboot();
    Settle();
    EXPECT_EQ(TextOf("Coins"), std::to_string(savings + price));
    EXPECT_EQ(items(), owned);
    Tap("EquipmentButton");
    // The "<" closes the number, so that level 1 would not pass for level 12.
    EXPECT_THAT(TextOf("Name"), HasSubstr(FormatText("LVL {0}<", upgradedLevel)));
    EXPECT_TRUE(IsVisible("EmptyHint"));
}

TEST_F(JourneyTest, AHastyPlayerGetsOneRewardAndIsBackInTheRoom) {
    ReachTheChest();
    const std::size_t before = items().size();
    Button& screen = Visible("ChestScreenButton").Get<Button>();
    // Two submits without a tick between them, then a real tap two ticks later: together they may
    // add only one item.
    screen.Submit();
    screen.Submit();
    Tick(2);
    driver().Tap("ChestScreenButton");
    app().RunFor(3);

    EXPECT_EQ(items().size(), before + 1);
    EXPECT_FALSE(IsVisible("ChestScreenButton"));
    EXPECT_FALSE(PauseManager::isPaused());
    EXPECT_NE(Camera::main(), nullptr);
}

TEST_F(JourneyTest, LeavingTheAppAtTheChestKeepsTheRoomStill) {
    ReachTheChest();
    driver().SetFocus(false);
    driver().SetFocus(true);
    Settle();
    EXPECT_TRUE(PauseManager::isPaused());
    // The chest must still open while the game is paused.
    driver().Tap("ChestScreenButton");
    Await([] { return TextOf("Prompt") == "TAP TO CONTINUE"; });
}

TEST_F(JourneyTest, EveryTextIsWrittenInEveryLanguage) {
    Boot();
    for (const LocalizationElement& text : AssetLibrary::Get<LocalizationStorage>("Texts").localizations) {
        for (const Language language : {Language::en_US, Language::DE, Language::PL}) {
            EXPECT_NE(text.texts[static_cast<int>(language)], "") << text.code;
        }
    }
    // Looks from the other side: no label in the loaded scenes may show the mark "[no code]".
    Settle();
    for (const Label* label : Scenes::FindAll<Label>()) EXPECT_THAT(label->text(), Not(HasSubstr("[no code]")));
}

}  // namespace
}  // namespace Corvane::Testing
