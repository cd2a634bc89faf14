/*
 * Checks that progress survives a reboot and that a damaged save still boots to a playable robot.
 * The tests change the player, the stage or the stored strings directly, reboot, and compare what
 * was loaded with what was there before. Equipment is stored as one JSON list, with the worn
 * armour and weapon kept apart as positions in it, so several tests deal with positions that shift
 * or point nowhere. Others run the save systems by hand to see when they write, skip or delete.
 */
#include <gmock/gmock.h>

#include "game_support/player_test.h"
#include "gameplay/items/equipment_item.h"
#include "gameplay/items/equipment_item_info.h"
#include "gameplay/items/rarity.h"
#include "gameplay/saving/save_component_system.h"
#include "gameplay/saving/save_keys.h"
#include "gameplay/saving/save_system.h"

namespace Corvane {

// Has to stand in the namespace of DifficultyComponent, because the JSON library finds the
// conversion functions by argument-dependent lookup. GetObject in the component test needs them.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(DifficultyComponent, value)

namespace Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class SavedProgressTest : public PlayerTest {
protected:
    static IStorageService& store() { return Resolve<IStorageService>(); }
    // Copies the items into plain values, which can still be compared after a reboot has replaced
    // the entities.
    static std::vector<EquipmentItemInfo> items() { return EquipmentItemInfoList(player().equipment().items).array; }
    static const std::string& NameOf(const GameEntity& item) { return item.equipmentItem().value->name(); }
};

TEST_F(SavedProgressTest, EverythingComesBackAfterAQuit) {
    BootArena();
    Give("Blaster", {{"FireRangePerk", 0.3f}});
    Equip(Give("RacerArmor", {{"HealthPerk", 0.123456f}, {"DamagePerk", 1}}, 4));
    Equip(Give("Blaster", {{"DamagePerk", 0.7f}}, 2));
    game().CreateEntity()->AddLevelUpEquipmentItemCommand(weapon().id().value);
    game().CreateEntity()->AddAddCoinsRequest(1000);
    // Three points beyond what the next level needs: the player rises to level 2 and keeps 3.
    player().ReplaceExperience(player().nextLevelExperience().value + 3);
    stage().ReplaceLevel(5);
    // The requests above are only carried out by ticking, so the values to compare are read after
    // this.
    Tick(3);
    const auto itemsBefore = items();
    const int coins = player().coins().value;
    const float maxHealth = player().maxHealth().value;
    const float damageBonus = player().damageModifierSources().totalValue();

    Reboot();
    Tick(2);
    EXPECT_EQ(items(), itemsBefore);
    // Two starting items and the spare Blaster take positions 0 to 2. The worn pieces are
    // therefore at 3 and 4, and a load that picked the first item of each kind would fail here.
    EXPECT_EQ(player().equipment().items[3], &armor());
    EXPECT_EQ(player().equipment().items[4], &weapon());
    EXPECT_EQ(weapon().level().value, 3);
    EXPECT_EQ(player().coins().value, coins);
    EXPECT_EQ(player().level().value, 2);
    EXPECT_EQ(player().experience().value, 3);
    EXPECT_EQ(stage().level().value, 5);
    EXPECT_EQ(player().health().value, maxHealth);
    EXPECT_EQ(player().damageModifierSources().totalValue(), damageBonus);
}

TEST_F(SavedProgressTest, TheEquippedItemsSurviveTheSaleOfAnEarlierOne) {
    BootArena();
    Equip(Give("RacerArmor"));
    Give("BulwarkArmor");
    std::vector<EntityRef>& list = player().equipment().items;
    // Removing the first item moves the others down: the Racer armour goes from 2 to 1. A position
    // left at 2 would now mean the Bulwark armour, which is there to expose that.
    list.front()->setDestroy(true);
    list.erase(list.begin());
    // The list was changed in place, so the change has to be announced for it to be saved.
    player().NotifyEquipmentChanged();
    Tick();

    Reboot();
    EXPECT_EQ(NameOf(armor()), "RacerArmor");
    EXPECT_EQ(NameOf(weapon()), "Blaster");
}

TEST_F(SavedProgressTest, TheEndOfAWaveWritesTheFilesOnce) {
    BootArena();
    int writes = 0;
    Object listener;
    store().saving().Add(&listener, [&] { ++writes; });
    Tick(5);
    EXPECT_EQ(writes, 0);

    // The wave is ended by hand and a save requested; five ticks must then lead to one write, not
    // one per tick.
    stage().currentWave().value->setDestroy(true);
    stage().RemoveCurrentWave();
    game().setSaveRequest(true);
    Tick(5);
    EXPECT_EQ(writes, 1);
}

TEST_F(SavedProgressTest, AnItemThatChangesWhileThereIsNoPlayerIsReportedAndTheSaveGoesOn) {
    BootArena();
    const std::string saved = store().GetString(SaveKeys::playerEquipment);
    Contexts playerless;
    // The system watches separate contexts that have no player, but takes its services from the
    // running app, so it writes to the same store as the game.
    SaveSystem save(playerless);
    save.IncjectSelfAndChildren(Scenes::container());
    GameEntity& item = *playerless.game.CreateEntity();
    item.AddEquipmentItem(weapon().equipmentItem().value);
    item.AddOwnerEntityId(0);
    item.AddLevel(3);
    save.Execute();
    EXPECT_THAT(app().log().TakeErrors(), ElementsAre(HasSubstr("no player")));

    // After the failed item the same system must still save the stage, and must leave the
    // equipment string as it was.
    playerless.game.setStageInfo(true);
    playerless.game.stageInfoEntity()->AddLevel(9);
    save.Execute();
    EXPECT_EQ(store().GetInt(SaveKeys::stage), 9);
    EXPECT_EQ(store().GetString(SaveKeys::playerEquipment), saved);
}

TEST_F(SavedProgressTest, AComponentIsStoredWhileAnEntityHasIt) {
    BootArena();
    SaveComponentSystem<GameEntity, DifficultyComponent> saver(contexts(), game(), GameMatcher::Difficulty, "key");
    ExecuteSystem& system = saver;
    saver.Inject(Scenes::container());

    player().AddDifficulty(2.5f);
    system.Execute();
    EXPECT_EQ(store().GetObject<DifficultyComponent>("key").value, 2.5f);
    EXPECT_TRUE(game().flagSaveRequest());

    // Taking the component away must delete the key, since a value left behind would come back at
    // the next load.
    player().RemoveDifficulty();
    system.Execute();
    EXPECT_FALSE(store().HasKey("key"));
}

struct DamagedSave {
    const char* name;
    std::string equipment;
    // Positions count from zero in the stored list, before unreadable records are dropped from it.
    int armorPosition;
    int weaponPosition;
    const char* expectedArmor;
    /// The weapon is always the Blaster: level 2 is the saved one, level 1 a new one.
    int expectedWeaponLevel;
    // Parts of the messages, in the order they are logged; an extra or missing error fails the
    // test too.
    std::vector<std::string> expectedErrors;
};

// The perks are a raw piece of JSON set between the brackets, so an empty string gives an empty
// list.
std::string Record(const char* item, int level = 2, const char* rarity = "Common", const char* perks = "") {
    return fmt::format(R"({{"item": "{}", "level": {}, "rarity": "{}", "perks": [{}]}})", item, level, rarity, perks);
}

std::string List(const std::string& records) { return R"({"array": [)" + records + "]}"; }

// These strings and the table below are built at start-up from top to bottom, so each must stay
// above whatever uses it.
const std::string racer = Record("RacerArmor");
const std::string blaster = Record("Blaster");
const std::string sound = List(racer + "," + blaster);
const std::vector<std::string> bothGiven = {"no armor in", "no weapon in"};

// A position is only a hint: if it is too high, negative or points to the wrong kind, the first
// fitting item is worn instead, and only a position that is too high is reported. In
// UnknownItemShiftsTheRest the lost record leaves two items, so position 1 means the Blaster,
// which is no armour, and 2 is past the end. Without any fitting item a new one is given, which is
// why the weapon level is 1 there. An unknown rarity or perk costs only itself, not the item.
const DamagedSave damagedSaves[] = {
    {"PositionsTooHigh",
     sound,
     2,
     2147483647,
     "RacerArmor",
     2,
     {"armor index is too high", "weapon index is too high"}},
    {"PositionsNegative", sound, -1, -7, "RacerArmor", 2, {}},
    {"PositionsOfTheWrongKind", List(blaster + "," + racer), 0, 1, "RacerArmor", 2, {}},
    {"UnknownItemShiftsTheRest",
     List(Record("Gone") + "," + racer + "," + blaster),
     1,
     2,
     "RacerArmor",
     2,
     {"Null item!", "weapon index is too high"}},
    {"BrokenRecords",
     List(R"(7, {"item": 3}, )" + racer + "," + blaster),
     0,
     1,
     "RacerArmor",
     2,
     {"Null itemInfo!", "Null itemInfo!"}},
    {"NoArmor", List(blaster), 0, 0, "ScoutArmor", 2, {"no armor in"}},
    {"NoWeapon", List(racer), 0, 0, "RacerArmor", 1, {"no weapon in"}},
    {"NoItems", List(""), -1, -1, "ScoutArmor", 1, bothGiven},
    {"CutOffText", sound.substr(0, 30), -1, -1, "ScoutArmor", 1, {"cannot be read", "no armor in", "no weapon in"}},
    {"OtherJson", "[1, 2]", -1, -1, "ScoutArmor", 1, {"cannot be read", "no armor in", "no weapon in"}},
    {"UnknownRarity", List(Record("RacerArmor", 2, "Mythic") + "," + blaster), 0, 1, "RacerArmor", 2, {"Mythic"}},
    {"UnknownPerk",
     List(Record("RacerArmor", 2, "Common", R"({"name": "Luck", "power": 1})") + "," + blaster),
     0,
     1,
     "RacerArmor",
     2,
     {"Luck"}},
    {"ItemLevelsBelowOne",
     List(Record("RacerArmor", -5) + "," + Record("Blaster", 0)),
     0,
     1,
     "RacerArmor",
     1,
     {"counts as 1", "counts as 1"}},
};

class DamagedSaveTest : public SavedProgressTest, public testing::WithParamInterface<DamagedSave> {};

TEST_P(DamagedSaveTest, BootsToARobotWithWeaponArmourAndHealth) {
    const DamagedSave& save = GetParam();
    BootArena();
    store().SetString(SaveKeys::playerEquipment, save.equipment);
    store().SetInt(SaveKeys::playerEquippedArmor, save.armorPosition);
    store().SetInt(SaveKeys::playerEquippedWeapon, save.weaponPosition);
    // The damaged values are written while the game runs; the reboot is what makes it read them.
    Reboot();
    Tick(2);

    std::vector<testing::Matcher<std::string>> errors;
    for (const std::string& error : save.expectedErrors) errors.push_back(HasSubstr(error));
    EXPECT_THAT(app().log().TakeErrors(), testing::ElementsAreArray(errors));
    EXPECT_EQ(NameOf(armor()), save.expectedArmor);
    // Holds for every row: the unknown rarity falls back to Common, and new items have it as well.
    EXPECT_EQ(armor().rarity().value->name(), "Common");
    EXPECT_EQ(NameOf(weapon()), "Blaster");
    EXPECT_EQ(weapon().level().value, save.expectedWeaponLevel);
    EXPECT_GT(player().health().value, 1);
    EXPECT_GT(player().maxSpeed().value, 0);
}

INSTANTIATE_TEST_SUITE_P(, DamagedSaveTest, testing::ValuesIn(damagedSaves),
                         [](const auto& each) { return each.param.name; });

TEST_F(SavedProgressTest, PlayerAndStageLevelsBelowOneCountAsOne) {
    BootArena();
    store().SetInt(SaveKeys::playerLevel, 0);
    store().SetInt(SaveKeys::stage, -4);
    Reboot();

    // Both levels are reported, the player's before the stage's.
    EXPECT_THAT(app().log().TakeErrors(), ElementsAre(HasSubstr(SaveKeys::playerLevel), HasSubstr(SaveKeys::stage)));
    EXPECT_EQ(player().level().value, 1);
    EXPECT_EQ(stage().level().value, 1);
}

}  // namespace
}  // namespace Testing
}  // namespace Corvane
