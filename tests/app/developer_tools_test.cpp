/*
 * Drives the developer console and the runtime config editor of a booted game and checks what they
 * change in the player, the stage, the save and the time scale. Console tests send real touches,
 * keys and text through the helpers of the fixture, where Enter is built on Type and Press and
 * ticks follow the input so that the game has handled it before state is read. Tests that need
 * just the effect of a command run it through the driver instead. Several tests depend on the
 * order of their commands, because one game carries the state from line to line.
 */
#include <gmock/gmock.h>

#include <map>

#include "common/behaviours/pause_manager.h"
#include "common/storage/encrypted_file_storage.h"
#include "engine/console/console.h"
#include "engine/console/console_window.h"
#include "engine/core/time.h"
#include "engine/render/graphics.h"
#include "game_core/time/slowmotion.h"
#include "game_support/game_test.h"
#include "gameplay/chests/chest.h"
#include "gameplay/player/input_config.h"
#include "gameplay/weapons/weapon.h"
#include "playtest/bot/bot.h"
#include "services/config_editor/runtime_config_editor.h"
#include "services/config_editor/type_drawers.h"
#include "services/variants/ab_test_config_map.h"

namespace Corvane::Testing {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class DeveloperToolsTest : public GameTest {
protected:
    void SetUp() override { Boot(); }

    // A closed console is a disabled behaviour, not a missing one, so the search result is
    // dereferenced unchecked. The scene with the ConsoleWindow must be loaded.
    static bool IsConsoleOpen() { return Scenes::Find<ConsoleWindow>()->isEnabled(); }

    void Press(Key key) {
        app().Press(key);
        Tick(4);
    }

    void Type(const std::string& text) {
        app().host().Send(TextEvent{text});
        Tick(2);
    }

    // Backquote toggles the console, so it is pressed here just when the console is closed;
    // pressing it on an open one would close it and the text would go elsewhere. The console stays
    // open afterwards, ready for the next line.
    void Enter(const std::string& line) {
        if (!IsConsoleOpen()) Press(Key::Backquote);
        Type(line);
        Press(Key::Enter);
    }
};

TEST_F(DeveloperToolsTest, TheConsoleOpensCompletesAndRemembers) {
    // All three fingers are down, at x 100, 150 and 200, before the first is lifted, which makes
    // this one gesture and not three taps.
    for (int finger = 0; finger < 3; ++finger) app().Touch(TouchEvent::Phase::Down, {100 + 50 * finger, 300}, finger);
    for (int finger = 0; finger < 3; ++finger) app().Touch(TouchEvent::Phase::Up, {100 + 50 * finger, 300}, finger);
    ASSERT_TRUE(IsConsoleOpen());
    // A pinned count: adding or removing a command means changing this number.
    EXPECT_EQ(Console::Usages().size(), 19u);

    const int coins = player().coins().value;
    // Tab has to leave the line ready for its argument, since 25 is typed straight after the
    // completed name. Up then recalls the whole line and Enter runs it again, so 25 arrives twice
    // and makes 50.
    Type("AddC");
    Press(Key::Tab);
    Enter("25");
    Press(Key::Up);
    Press(Key::Enter);
    EXPECT_EQ(player().coins().value, coins + 50);

    Press(Key::Backquote);
    EXPECT_FALSE(IsConsoleOpen());
}

TEST_F(DeveloperToolsTest, AWrongLineShowsTheUsageAndChangesNothing) {
    const int coins = player().coins().value;
    // Drops the warnings left from booting, so that each Take in the loop returns the warnings of
    // one line alone.
    app().log().Take(LogLevel::Warning);
    // In order: an argument missing, one too many, a fraction for a whole number, a number beyond
    // 32 bits, two coordinates that are not finite, a word that is no boolean, and an unknown
    // command.
    for (const char* line : {"AddCoins", "AddCoins 1 2", "AddCoins 1.5", "AddCoins 99999999999", "MovePlayer nan 0",
                             "MovePlayer 0 inf", "SetJoystickVisible maybe", "Nonsense"}) {
        Enter(line);
        // For a line without a space, find returns npos and substr keeps the whole line.
        const std::string name = std::string(line).substr(0, std::string(line).find(' '));
        EXPECT_THAT(app().log().Take(LogLevel::Warning), ElementsAre(HasSubstr(name))) << line;
    }
    EXPECT_EQ(player().coins().value, coins);
    EXPECT_EQ(player().position().value, game().playerSpawnPoint().value);
}

TEST_F(DeveloperToolsTest, EachCommandHasItsEffect) {
    const auto& input = Resolve<InputConfig>();
    // Worked out before GetAllItems runs. The sum counts an item of the chest that is already
    // owned a second time, so the command has to add the full list without skipping duplicates.
    const std::size_t items = player().equipment().items.size() + Resolve<ChestsConfig>().defaultChest->items.size();
    const auto isShown = [](const char* name) { return Scenes::FindByName(name) != nullptr; };
    const auto cohort = [] { return ABTestConfigMap::GetPardixCohortName().value_or(""); };
    // The rows share one game and run from top to bottom. ShowABTestGroup expects the Sling picked
    // one row earlier, and ClearABTestGroup removes it again. Rows that switch something off
    // follow the row that switched it on. The quality levels -3 and 9 lie outside the range and
    // must end at its lowest and highest level. The conditions are functions, so they are read
    // after their line has run, not when the table is built.
    const std::pair<const char*, std::function<bool()>> cases[] = {
        {"SetMaxTimeScale 0.5", [] { return Resolve<SlowmotionConfig>().maxTimeScale == 0.5f; }},
        {"SetJoystickVisible false", [&] { return !input.joystickVisible; }},
        {"EnableMovingJoystick true", [&] { return input.movingJoystick; }},
        {"EnableJoystickInStartPosition true", [&] { return input.keepJoystickInStartPosition; }},
        {"GetAllItems", [&] { return player().equipment().items.size() == items; }},
        {"SetUseButtonToAttack true", [&] { return isShown("AttackButton") && !player().isAttackCommand(); }},
        {"SetUseButtonToAttack false", [&] { return !isShown("AttackButton") && player().isAttackCommand(); }},
        {"MovePlayer 2 3", [] { return player().position().value == Vector3(2, 3, 0); }},
        {"EnableFrameRateOverlay true", [] { return Scenes::Find<FrameRateOverlay>() != nullptr; }},
        {"EnableFrameRateOverlay false", [] { return Scenes::Find<FrameRateOverlay>() == nullptr; }},
        {"SetQualityLevel -3", [] { return game().qualityLevel().value == QualityLevel::FASTEST; }},
        {"SetQualityLevel 9", [] { return Graphics::qualityLevel() == Graphics::qualityLevelCount - 1; }},
        {"SetTargetFramerate 30", [&] { return app().host().targetFrameRate() == 30; }},
        {"PickABTestGroup Sling", [&] { return cohort() == "Sling"; }},
        {"ShowABTestGroup", [] { return Console::log().back().text == "Sling"; }},
        {"ClearABTestGroup", [&] { return cohort().empty(); }},
        {"Suicide", [] { return stage().stageState().value == StageState::Failed; }},
        {"ShowCameraEditor true", [&] { return isShown("Sliders"); }},
        {"ShowConfigEditor", [] { return Scenes::Find<RuntimeConfigEditor>()->isEnabled(); }}};

    EnterGameplay();
    for (const auto& [line, holds] : cases) {
        Enter(line);
        EXPECT_TRUE(holds()) << line;
    }
}

TEST_F(DeveloperToolsTest, AfterAResetTheNextStartIsAFirstRunInTheSameCohort) {
    const int coins = player().coins().value;
    Enter("AddCoins 500");
    Enter("PickABTestGroup SlowMotion");
    Enter("ResetGame");
    ASSERT_TRUE(driver().hasQuit());
    // The save file is looked for after quitting, so a save written on the way out would be caught
    // as well.
    app().Quit();
    EXPECT_FALSE(std::filesystem::exists(app().host().dataFolder() / EncryptedFileStorage::localFileName));

    // Empties the log so that the install message expected below has to come from the next start.
    app().log().Take(LogLevel::Info);
    Reboot();
    EXPECT_THAT(app().log().Take(LogLevel::Info), Contains(HasSubstr("AppUserInstall")));
    EXPECT_EQ(player().coins().value, coins);
    EXPECT_EQ(Resolve<GameConfiguration>().name(), "SlowMotion");
}

TEST_F(DeveloperToolsTest, RestartsKeepProgressStartUnpausedAndLeaveNothingBehind) {
    // The ticks before counting give short-lived objects time to go. Inactive behaviours are
    // included, so something merely switched off still counts as left behind.
    const auto census = [&] {
        Tick(100);
        return std::tuple(Scenes::FindAll<Behaviour>(Inactive::Include).size(), Scenes::CountActiveObjects(),
                          game().count());
    };
    const auto firstBoot = census();
    const int coins = player().coins().value;

    // The length of play grows from 15 to 300 ticks and even rounds restart while paused, so the
    // restart meets the game in different states.
    for (int restart = 1; restart <= 20; ++restart) {
        EnterGameplay();
        Tick(restart * 15);
        driver().RunCommand("AddCoins 1000");
        PauseManager::SetPause(restart % 2 == 0);
        driver().RunCommand("RestartGame");
        // Whole thousands are compared so that coins picked up in play do not matter: with 100 at
        // the start, 3140 after the third restart gives 3 on both sides. This holds while the
        // extra coins stay below the next thousand.
        ASSERT_EQ(player().coins().value / 1000, coins / 1000 + restart);
        ASSERT_FALSE(PauseManager::isPaused());
        ASSERT_EQ(Time::timeScale(), 1);
    }
    EXPECT_EQ(census(), firstBoot);
}

TEST_F(DeveloperToolsTest, TheEditorOpensConfigurationButNoSoundPictureOrTemplate) {
    const std::vector<ITypeDrawer*> drawers = Scenes::container().ResolveAll<ITypeDrawer>();
    // The first drawer that supports the kind of the field decides, so the order of the container
    // matters when two support the same kind.
    const auto shown = [&](const Field& field) -> std::string {
        const auto drawer = std::ranges::find_if(
            drawers, [&](const ITypeDrawer* each) { return each->IsSupporting(field.type->kind); });
        if (drawer == drawers.end()) return "Type not supported";
        return dynamic_cast<const SerializableObjectDrawer*>(*drawer) ? "Edit" : "a value";
    };
    const std::map<std::string, std::string> expected = {{"baseDamage", "a value"},
                                                         {"weaponDamageMultiplier", "Edit"},
                                                         {"template", "Type not supported"},
                                                         {"attackSound", "Type not supported"},
                                                         {"sprite", "Type not supported"},
                                                         {"shootClip", "Type not supported"},
                                                         {"localizationKey", "Type not supported"}};
    Weapon& weapon = *player().equippedWeapon().value->weapon().value;
    // Counts the matches, so a field that is renamed or gone fails the test instead of being
    // skipped unseen.
    std::size_t checked = 0;
    for (const Field& field : FieldList::Of(weapon)) {
        if (!expected.contains(field.name)) continue;
        EXPECT_EQ(shown(field), expected.at(field.name)) << field.name;
        ++checked;
    }
    EXPECT_EQ(checked, expected.size());
}

TEST_F(DeveloperToolsTest, ADamageTypedIntoTheEditorIsWhatTheNextHitDoes) {
    Weapon& weapon = *player().equippedWeapon().value->weapon().value;
    // A critical hit would multiply what was typed.
    weapon.criticalHitChance = 0;
    const float formerDamage = weapon.GetDamage(1);
    driver().RunCommand("ShowConfigEditor");
    EXPECT_EQ(Time::timeScale(), 0);
    auto& editor = *Scenes::Find<RuntimeConfigEditor>();
    editor.Select(&weapon, weapon.name());
    Tick(2);
    // One Tab goes to each number field up to and including baseDamage. If it were the third
    // number field, three Tabs would reach it. This relies on the editor listing fields in the
    // order of FieldList.
    for (const Field& field : FieldList::Of(weapon)) {
        if (field.type->kind == FieldKind::Int || field.type->kind == FieldKind::Float) Press(Key::Tab);
        if (field.name == "baseDamage") break;
    }
    Type("3");
    ASSERT_EQ(weapon.baseDamage, 3);
    // If the damage were the same as before, the comparison at the end would prove nothing.
    ASSERT_NE(weapon.GetDamage(1), formerDamage);
    editor.Close();

    const auto wounded = [] {
        for (GameEntity* enemy : game().GetGroup(GameMatcher::AllOf(GameMatcher::Enemy, GameMatcher::Health))) {
            if (enemy->health().value < enemy->maxHealth().value) return enemy;
        }
        // The cast gives both returns of the lambda the same type; a bare nullptr would not
        // compile with the deduced return type.
        return static_cast<GameEntity*>(nullptr);
    };
    ASSERT_TRUE(Playtest::Bot(driver()).PlayUntil(wounded, 60));
    // Compares the health lost with a single hit, so the bot has to stop as soon as the first
    // enemy is wounded.
    EXPECT_EQ(wounded()->maxHealth().value - wounded()->health().value, weapon.GetDamage(1));
}

}  // namespace
}  // namespace Corvane::Testing
