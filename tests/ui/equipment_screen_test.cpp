/*
 * The tests open the equipment screen of a booted game, put items into the player's equipment and
 * check the rows, the slot, the coins and the sell prompt. Items reach the screen through the
 * player's entity: the list changes, a notification goes out, and a few ticks later the rows
 * follow. Many tests act between those moments, by tapping twice before a tick or changing tabs
 * under an open prompt, because rows are reused for other items. Two helpers judge whether a
 * label's letters can be read on the picture behind them.
 */
#include "common/localization/localization_service.h"
#include "engine/assets/asset_library.h"
#include "engine/render/texture.h"
#include "engine/widgets/image.h"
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

/// Whether a letter keeps its shape on its box: by its own colour, with an outline that stands apart from it or
/// vanishes into the box, or by an outline as thick as the game's texts have around a letter that stands apart.
bool KeepsItsShape(const Color& letter, const Color& outline, float outlineWidth, const Color& box) {
    // All are contrast ratios except readableWidth, which is a width of the outline.
    constexpr float readable = 4.5f, distinct = 3, unseen = 1.5f, readableWidth = 0.1f;
    // An outline in nearly the box's own colour counts as none, since the eye sees only the
    // letter. The letter must then reach 4.5 against the box by itself.
    const bool outlineShows = outlineWidth > 0 && ContrastRatio(outline, box) >= unseen;
    if (!outlineShows) return ContrastRatio(letter, box) >= readable;
    // An outline close to its letter's colour only thickens it, until its holes close.
    if (ContrastRatio(letter, outline) < distinct) return false;
    // The second way lets a white letter pass on a white box if a black outline at least 0.1 wide
    // surrounds it. The small tolerance keeps a width of 0.1 from failing on rounding.
    return ContrastRatio(letter, box) >= readable ||
           (outlineWidth >= readableWidth - 1e-4f && ContrastRatio(outline, box) >= readable);
}

/// The colour of the picture that a label stands on: the nearest image above it, at its middle.
Color BoxOf(const Label& label) {
    // The search starts at the parent, so an image on the label's own object is not taken for its
    // box.
    const Image* box = label.object().parent()->FindInParents<Image>();
    if (!box) throw std::runtime_error(label.object().name() + " stands on no image");
    if (!box->sprite) return box->color;
    const Picture picture = box->sprite->LoadPicture();
    // The image's colour tints its sprite, so the two are multiplied. One pixel stands for the
    // whole picture: for a sprite of 64 by 32 it is the one at (32, 16).
    return box->color * picture.ColorAt(Vector2(picture.size) / 2.0f);
}

class EquipmentScreenTest : public ScreenTest {
protected:
    // Leaves the screen open on the weapons tab, where each test begins.
    void SetUp() override {
        Boot();
        Settle();
        Tap("EquipmentButton");
    }

    // This is the item that the player's weapon is made from, not the equipped entity. Spares made
    // from it differ from one another only in level and rarity.
    static EquipmentItem& weapon() { return *Resolve<PlayerConfig>().playerWeapon; }
    static EquipmentItem& armor() { return *Resolve<PlayerConfig>().playerArmor; }
    static int coins() { return player().coins().value; }
    EquipmentPanel& screen() { return In<EquipmentPanel>("EquipmentScreen"); }

    // Adds a spare and waits two ticks, so that its row exists on return if its tab is open. The
    // rarity is an index into the configured list, and at() throws beyond its end. The plain
    // pointer does not tell when the item is gone, so tests that sell or destroy it keep an
    // EntityRef, which then turns false.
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
        // Follows the order of the rows on the screen, so comparing with ElementsAre checks the
        // sorting too.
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
    // Rarity goes first: the rare item leads in spite of its level 1, then level 9 comes before
    // level 2. The armor and the equipped weapon are not in the list.
    EXPECT_THAT(ListedItems(), ElementsAre(rare, high, low));
    // The row at index 1, counted from 0, has the odd colour.
    EXPECT_EQ(screen().GetSpawnedPanel(high)->color(), screen().oddRowColor);
    EXPECT_EQ(screen().equippedItemPanel->entity(), player().equippedWeapon().value.get());

    Tap("ArmorTab");
    EXPECT_THAT(ListedItems(), ElementsAre(spareArmor));
    EXPECT_EQ(screen().equippedItemPanel->entity(), player().equippedArmor().value.get());
}

TEST_F(EquipmentScreenTest, ScrollsToTheLastOfSixtyItemsAndEachTabKeepsItsPlace) {
    // Lowest in level and equal in rarity, so it sorts below the 59 others and its row is the
    // last.
    GameEntity* worst = Give(weapon(), 1);
    for (int level = 2; level <= 60; ++level) Give(weapon(), level);
    SceneObject& sellButton = screen().GetSpawnedPanel(worst)->sellButton->object();
    // The button has to be out of reach at first, or the flings would prove nothing.
    ASSERT_FALSE(Playtest::TouchPointOf(sellButton));

    const Vector2 grip = UIRect::Of(Visible("ItemList")).screenCenter();
    // Each fling drags the list up by 250 pixels in five moves and then lets it glide to rest. The
    // limit of 40 ends the loop if the list never gets there.
    for (int flings = 0; flings < 40 && !Playtest::TouchPointOf(sellButton); ++flings) {
        app().Touch(TouchEvent::Phase::Down, grip);
        for (float y = 50; y <= 250; y += 50) app().Touch(TouchEvent::Phase::Move, grip + Vector2(0, y));
        app().Touch(TouchEvent::Phase::Up, grip + Vector2(0, 250));
        app().RunFor(2);
    }
    ASSERT_TRUE(Playtest::TouchPointOf(sellButton));

    Tap("ArmorTab");
    Tap("WeaponsTab");
    // The panel is looked up again, as the tab change may have given the item another row.
    EXPECT_TRUE(Playtest::TouchPointOf(screen().GetSpawnedPanel(worst)->sellButton->object()));
}

TEST_F(EquipmentScreenTest, AFlightThatEndsAfterATabChangeLeavesTheOpenTabsItemInTheSlot) {
    GameEntity* spare = Give(weapon(), 3);
    driver().Tap("EquipButton");
    // Two ticks start the flight but do not finish it, so the tab changes while the row is in the
    // air.
    Tick(2);
    ASSERT_TRUE(IsVisible("FlyingRow"));
    Tap("ArmorTab");
    EXPECT_FALSE(IsVisible("FlyingRow"));
    EXPECT_EQ(screen().equippedItemPanel->entity(), player().equippedArmor().value.get());
    Tap("WeaponsTab");
    EXPECT_EQ(screen().equippedItemPanel->entity(), spare);
}

TEST_F(EquipmentScreenTest, TwoUpgradeTapsBeforeATickSpendTheCoinsOnce) {
    // Exactly the price of going from level 1 to 2. A second payment would show as a level of 3 or
    // as coins below 0.
    player().ReplaceCoins(weapon().GetUpgradeCost(1));
    Tick();
    // The handler is called directly, so both clicks come before any tick can take up the first.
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
    // A second prompt, had the second click asked for one, would still be showing now.
    EXPECT_FALSE(Resolve<PopupService>().isShowing());
    // An item of level 4 sells for what its last upgrade cost, the step from level 3 to 4. The
    // equality also rules out being paid twice.
    EXPECT_EQ(coins(), before + weapon().GetUpgradeCost(3));
    EXPECT_EQ(TextOf("Coins"), std::to_string(coins()));
    EXPECT_EQ(ListedItems().size(), 1u);
}

TEST_F(EquipmentScreenTest, APromptSellsTheItemThatItNamedThoughItsRowShowsAnother) {
    const EntityRef named = Give(weapon(), 4);
    const EntityRef other = Give(armor(), 7);
    const EquipmentItemPanel* row = screen().GetSpawnedPanel(named.get());
    Tap("SellButton");
    // The tab changes under the open prompt, and the row that asked now belongs to the armor. The
    // assertion makes sure of this reuse, without which the test would not reach the case it is
    // about.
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
    // Equips the item by a command while its prompt is open, so the answer arrives when the item
    // is no longer a spare.
    game().CreateEntity()->AddEquipItemCommand(player().id().value, spare->id().value);
    Settle();
    Tap("AcceptButton");
    EXPECT_EQ(player().equippedWeapon().value, spare);
    EXPECT_TRUE(spare);

    // Equipping the spare has sent the former weapon to the list, where it is the only row.
    const EntityRef old = ListedItems().at(0);
    Tap("SellButton");
    std::erase(player().equipment().items, old);
    player().NotifyEquipmentChanged();
    old->setDestroy(true);
    Tick(2);
    // Made only after the old item is gone, so it is the one a prompt would sell if it remembered
    // a row or a place in the list.
    const EntityRef newcomer = Give(weapon(), 5);
    Tap("AcceptButton");
    EXPECT_TRUE(newcomer);
    // Compared with the coins from before both prompts, so neither may have paid anything.
    EXPECT_EQ(coins(), before);
}

// Long names and numbers, the rarities' colours, and the rare item on which the German prompt once broke.
TEST_F(EquipmentScreenTest, TheSellPromptKeepsItsItemOnOneLineAndEveryLetterReadable) {
    struct Sold {
        const char* item;
        int rarity;
        int level;
    };
    const std::vector<Sold> items{
        {"Rocket", 1, 2}, {"Scattergun", 2, 99}, {"BulwarkArmor", 3, 99}, {"ScoutArmor", 0, 99}};
    std::vector<GameEntity*> entities;
    for (const Sold& sold : items)
        entities.push_back(Give(AssetLibrary::Get<EquipmentItem>(sold.item), sold.level, sold.rarity));

    for (const Language language : {Language::en_US, Language::DE, Language::PL}) {
        Resolve<LocalizationService>().setCurrentLanguage(language);
        for (GameEntity* entity : entities) {
            SCOPED_TRACE(fmt::format("{} in {}", entity->equipmentItem().value->name(), NameOf(language)));
            if (entity->hasArmor())
                screen().OpenArmorsTab();
            else
                screen().OpenWeaponsTab();
            Settle();
            screen().GetSpawnedPanel(entity)->OnSellClick();
            Settle();

            Label& message = Visible("Message").Get<Label>();
            const std::vector<StyledCharacter> characters = ParseRichText(message.text(), message.fontSize());
            // One code for each styled character keeps the indices equal, so a position found here
            // also holds in the layout.
            std::u32string letters;
            for (const StyledCharacter& character : characters) letters += character.code;
            const std::string& name = entity->equipmentItem().value->localizationKey;
            // The name's bytes are widened one by one, which fits names in plain ASCII only.
            const std::size_t start = letters.find(std::u32string(name.begin(), name.end()));
            ASSERT_NE(start, std::u32string::npos);
            const TextLayout& layout = message.layout();
            const auto lineOf = [&](std::size_t index) {
                return std::ranges::find_if(layout.lines, [&](const auto& line) { return index < line.last; }) -
                       layout.lines.begin();
            };
            EXPECT_EQ(lineOf(start), lineOf(characters.size() - 1)) << "the name, its level and its stat part";
            // Half a pixel is allowed for rounding.
            EXPECT_LE(layout.size.x, message.rect().width() + 0.5f) << "the text runs out of its box";

            // Covers each active label of the popup, its buttons included, since every one stands
            // on a picture of its own.
            for (Label* label : Visible("PromptPopup").FindAllInChildren<Label>(Inactive::Skip)) {
                const Color box = BoxOf(*label);
                const std::vector<StyledCharacter> letters = ParseRichText(label->text(), label->fontSize());
                const auto unreadable = std::ranges::find_if(letters, [&](const StyledCharacter& letter) {
                    // Sprites within the text, spaces and line breaks have no letter shape to
                    // judge.
                    const bool isLetter = letter.sprite.empty() && letter.code != ' ' && letter.code != '\n';
                    return isLetter &&
                           !KeepsItsShape(label->ColorOf(letter), label->OutlineColorOf(letter), label->outline, box);
                });
                // Reports the first bad letter of a label and goes on, so one run lists the
                // failures of all items and languages.
                if (unreadable != letters.end()) {
                    ADD_FAILURE() << label->object().name() << ": " << label->ColorOf(*unreadable).ToHex()
                                  << " outlined " << label->OutlineColorOf(*unreadable).ToHex() << " on "
                                  << box.ToHex();
                }
            }
            // Cancelling keeps the item, which the next language needs again.
            Tap("CancelButton");
        }
    }
}

TEST_F(EquipmentScreenTest, TheBackKeyLeavesOneLayerAtATime) {
    const EntityRef spare = Give(weapon(), 2);
    Tap("SellButton");
    // Back answers the prompt like a refusal: it closes, the item stays and the screen beneath
    // remains open.
    PressBack();
    EXPECT_FALSE(IsVisible("AcceptButton"));
    EXPECT_TRUE(IsVisible("WeaponsTab"));
    EXPECT_TRUE(spare);

    PressBack();
    EXPECT_FALSE(IsVisible("WeaponsTab"));
    // Being touchable, and not just visible, shows that nothing of the closed screen still covers
    // the menu.
    EXPECT_TRUE(Playtest::TouchPointOf("PlayButton"));
    PressBack();
    EXPECT_EQ(TextOf("Header"), "QUIT?");
    // The same key that brought up the question also takes it away, so pressing it repeatedly does
    // not quit the game.
    PressBack();
    EXPECT_FALSE(IsVisible("Header"));
    EXPECT_FALSE(driver().hasQuit());
}

}  // namespace
}  // namespace Corvane::Testing
