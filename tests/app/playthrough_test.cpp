/*
 * Plays stages from start to finish, mostly with a bot, and checks that they can be won or lost,
 * that a seed fixes the outcome, that the sound mix stays in range and that progress is saved when
 * focus goes. A test may boot several games in a row, each with its own seed, content patches or
 * data folder. Runs are compared through a hash or a report of the contexts. Pointers into a game
 * do not outlast the next Boot, so names, counts and indices are carried over instead.
 */
#include "common/behaviours/pause_manager.h"
#include "common/storage/encrypted_file_storage.h"
#include "engine/audio/audio.h"
#include "engine/widgets/controls.h"
#include "game_support/game_test.h"
#include "gameplay/chests/chest.h"
#include "gameplay/enemies/enemy.h"
#include "gameplay/stages/levels_config.h"
#include "gameplay/stages/stages_config.h"
#include "gameplay/weapons/weapon.h"
#include "playtest/bot/bot.h"
#include "playtest/report.h"

namespace Corvane::Testing {
namespace {

using Playtest::Bot;
using PlaythroughTest = GameTest;

TEST_F(PlaythroughTest, TheBotWinsThreeStagesAndTheSeedAloneDecidesHow) {
    const auto hashAfterThreeStages = [&](std::uint64_t seed) {
        Boot({}, {.seed = seed});
        const std::size_t items = player().equipment().items.size();
        Bot(driver()).Win(3);
        EXPECT_EQ(player().equipment().items.size(), items + 3) << "each stage ends with a chest";
        return Playtest::StateHash(contexts());
    };
    // The second run with seed 1 comes after a run with seed 2 in the same process, so state that
    // leaks from one boot into the next would change its hash too.
    const std::uint64_t first = hashAfterThreeStages(1);
    EXPECT_NE(hashAfterThreeStages(2), first);
    EXPECT_EQ(hashAfterThreeStages(1), first);
}

TEST_F(PlaythroughTest, WhatIsHeardOrShownLeavesTheRunAsItWas) {
    // Both runs use seed 3 and differ in content alone. Some of the patches draw random numbers of
    // their own, such as the pitch variation and the Sway parameter; if these came from the stream
    // that decides the fight, the reports would part.
    const auto reportAfterAStage = [&](ContentFiles files) {
        Boot(std::move(files), {.seed = 3});
        Bot(driver()).Win(1);
        return Playtest::Report(contexts(), {});
    };
    const std::string plain = reportAfterAStage({});
    const std::string retouched = reportAfterAStage({
        // Sounds: a silent gun, silent hits, and more pitch to the robot's voice.
        {"+Blaster.json", R"({"attackSound": null})"},
        {"+EnemyKind.json", R"({"damageSound": null})"},
        {"+PlayerConfig.json", R"({"playerDamageSounds": []})"},
        {"+Player.json",
         R"({"children": {"Voice": {"behaviours": {"SoundPlayerWithCrossfade": {"pitchVariation": 0.3}}}}})"},
        // Effects and particles: tumbling shots, and sparks of their own at each impact.
        {"+BlasterShot.json", R"({"children": {"Model": {"behaviours": {"RandomRotate": {"maxRotation": 400}}}}})"},
        {"+ImpactCyan.json",
         R"({"children": {"Sparks": {"behaviours": {"ParticleSystem": {"burst": 19, "speed": [2, 4]}}}}})"},
        // Animations: the player's head and antenna move otherwise, and an enemy draws a parameter at each shot. Shots
        // leave from the muzzle where the robot's pose has put it, so a recoil is no mere look.
        {"+PlayerAnimator.json", R"({"layers": {"Gait": {"states": {"Walk": {"clip": {"pieces": {
            "Antenna": {"rotation": [[0, 0], [0.5, -40, 0, 0], [1, 0]]}}}}}},
            "Weapon": {"states": {"LookAround": {"clip": {"duration": 3, "pieces": {
            "Head": {"rotation": [[0, 0], [0.5, 0, -70, 0], [1, 0]]}}}}}}}})"},
        {"+EnemyAnimator.json", R"({"parameters": {"Sway": "Float"}, "layers": {"Attack": {"states": {"Fire": {
            "behaviours": [{"type": "SetRandomFloat", "propertyName": "Sway", "min": -1, "max": 1}]}}}}})"},
    });
    EXPECT_EQ(retouched, plain);
}

TEST_F(PlaythroughTest, StandingStillLosesAndRetryStartsAfresh) {
    Boot();
    Tick(50);
    driver().Tap("PlayButton");
    // Someone who never steers has to be carried to the next room.
    const auto hasLost = [] {
        // The condition also acts: once the waves of a room are done and its map is loaded, it
        // puts the player on the exit and marks the move as forced. It therefore has to be polled
        // while the game runs, not asked once at the end.
        if (stage().wavesCompleted().value == stage().wavesToComplete().value && game().hasLoadedMapName()) {
            player().ReplacePosition(game().mapExitEntity()->position().value);
            player().setWasForceMoved(true);
        }
        return stage().stageState().value == StageState::Failed;
    };
    ASSERT_TRUE(app().RunUntil(hasLost, 180));
    EXPECT_EQ(stage().roomsCompleted().value, 0);

    // The button is not there in the tick of the loss, so the test waits until it has a point that
    // can be touched.
    ASSERT_TRUE(app().RunUntil([] { return Playtest::TouchPointOf("RetryButton").has_value(); }));
    driver().Tap("RetryButton");
    Tick(20);
    EXPECT_EQ(stage().level().value, 1);
    EXPECT_EQ(player().health().value, player().maxHealth().value);
    EXPECT_EQ(
        game().GetGroup(GameMatcher::AnyOf(GameMatcher::Enemy, GameMatcher::Projectile, GameMatcher::Pickup)).count(),
        0);
    // Clean counters are not enough; winning a stage shows that the game after a retry can really
    // be played.
    Bot(driver()).Win(1);
}

TEST_F(PlaythroughTest, PlayTappedInTheVeryFrameOfAWinDoesNotLockTheGame) {
    Boot();
    Bot bot(driver());
    // The level becomes 2 at the win, and the bot stops as soon as the condition holds.
    ASSERT_TRUE(bot.PlayUntil([] { return stage().level().value == 2; }, 600));
    // Submit presses the button directly, with no tick between the win and the press, which is the
    // moment under test.
    Scenes::FindByName("PlayButton")->Get<Button>().Submit();
    bot.Win(1);
}

TEST_F(PlaythroughTest, EveryWeaponCanWinTheFirstStage) {
    Boot();
    // Names are copied as strings because the items belong to the game that the next Boot
    // replaces.
    std::vector<std::string> names;
    for (const EquipmentItem* item : Resolve<ChestsConfig>().defaultChest->items) {
        if (item->EquipmentType() == EquipmentType::Weapon) names.push_back(item->name());
    }
    for (const std::string& name : names) {
        Boot({{"+PlayerConfig.json", R"({"playerWeapon": ")" + name + R"("})"}});
        Bot bot(driver());
        // The win has to be owed to the weapon under test and not to something the bot puts on
        // later.
        bot.improvesEquipment = false;
        // A failed win arrives as an exception, and expecting none lets the loop go on to the
        // remaining weapons.
        EXPECT_NO_THROW(bot.Win(1, 8)) << name;
    }
}

TEST_F(PlaythroughTest, EveryEnemyCanHurtThePlayer) {
    Boot();
    const std::size_t kinds = AssetLibrary::All<Enemy>().size();
    for (std::size_t kind = 0; kind < kinds; ++kind) {
        Boot({{"+PlayerConfig.json", R"({"aggroDistance": 0})"}});
        // Looked up again by index after the Boot, since an Enemy pointer from the boot before
        // would belong to assets that are gone.
        Enemy* enemy = AssetLibrary::All<Enemy>()[kind];
        // Has to happen before gameplay is entered, so that the wave spawns this one enemy in
        // place of its own.
        stage().currentWave().value->ReplaceEnemiesToSpawn({enemy});
        EnterGameplay();
        EXPECT_TRUE(app().RunUntil([] { return player().health().value < player().maxHealth().value; }, 30))
            << enemy->name();
    }
}

TEST_F(PlaythroughTest, TheMixOfAFightNeitherClipsNorFallsSilent) {
    Boot();
    Bot bot(driver());
    const auto enemies = [] { return game().GetGroup(GameMatcher::Enemy).count(); };
    int fightingSlices = 0, silentSlicesInARow = 0;
    // Stops at 40 slices of fighting, or after 200 slices in all if the bot finds too few fights.
    for (int slice = 0; slice < 200 && fightingSlices < 40; ++slice) {
        const bool wasFighting = enemies() > 0;
        Audio::StartRecording();
        bot.Play(25);
        const std::vector<float> mix = Audio::StopRecording();
        // Taking the minimum and maximum of an empty range is undefined, so the test ends here if
        // nothing was recorded.
        ASSERT_FALSE(mix.empty());
        const auto [low, high] = std::ranges::minmax(mix);
        // The greatest distance from zero on either side: a low of -0.6 and a high of 0.4 give
        // 0.6.
        const float peak = std::max(-low, high);
        EXPECT_LT(peak, 0.99f) << "clipped in slice " << slice;
        // A slice counts when enemies were there at both its start and its end. Skipping leaves
        // the run of silent slices as it is, so silence can add up across a pause between fights.
        if (!wasFighting || enemies() == 0) continue;
        // A lull of half a second, while the robot looks for a clear shot, is no fault.
        ++fightingSlices;
        silentSlicesInARow = peak > 0.02f ? 0 : silentSlicesInARow + 1;
        EXPECT_LT(silentSlicesInARow, 3) << "silent up to slice " << slice;
    }
    EXPECT_GE(fightingSlices, 40);
}

TEST_F(PlaythroughTest, LosingFocusInAFightSavesAndPausesAndNoFingerSticks) {
    Boot();
    Bot(driver()).PlayUntil([] { return game().GetGroup(GameMatcher::Enemy).count() > 0; }, 30);
    driver().Touch(TouchEvent::Phase::Down, {150, 250}, 0);
    driver().Touch(TouchEvent::Phase::Move, {150, 330}, 0);
    // Added just before focus goes, so that the copied files hold these coins only if they were
    // saved by then.
    driver().RunCommand("AddCoins 777");
    const int coins = player().coins().value;

    driver().SetFocus(false);
    // The files are copied while focus is still away; a save made after coming back cannot help
    // the check below.
    const TemporaryFolder filesOnLeaving;
    std::filesystem::copy(app().host().dataFolder(), filesOnLeaving.path());
    driver().SetFocus(true);
    Tick(30);
    EXPECT_TRUE(PauseManager::isPaused());

    driver().Tap("PauseOverlay");
    Tick(30);
    EXPECT_FALSE(PauseManager::isPaused());
    // The finger put down above was never lifted, so the joystick has to be let go by the loss of
    // focus or the pause.
    EXPECT_EQ(contexts().input.joystickInput().value, Vector2());

    Boot({}, {filesOnLeaving.path()});
    EXPECT_EQ(player().coins().value, coins);
    // The running game uses filesOnLeaving, a local that is removed at the end of this test and
    // before the fixture, so the game has to be shut down first.
    Shutdown();
}

}  // namespace
}  // namespace Corvane::Testing
