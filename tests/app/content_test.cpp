/*
 * Boots the game to check that its content can be played, and that unusable content is turned
 * down. The first fixture boots the content as it stands and measures waves, rooms, attacks and
 * texts against the rules of play. The second boots once per case with changed files, expecting
 * either a ContentError that names the file and field or a clean start. Limits in the expected
 * messages have to agree with those the loading code enforces.
 */
#include <gmock/gmock.h>

#include "common/localization/localization_service.h"
#include "engine/navigation/navigation.h"
#include "game_core/map/map_config.h"
#include "game_support/game_test.h"
#include "gameplay/enemies/enemy.h"
#include "gameplay/items/armor.h"
#include "gameplay/projectiles/projectile.h"
#include "gameplay/stages/levels_config.h"
#include "gameplay/stages/stages_config.h"
#include "gameplay/weapons/contact_weapons.h"
#include "gameplay/weapons/ranged_weapons.h"

namespace Corvane::Testing {
namespace {

using testing::IsEmpty;

class ContentTest : public GameTest {
protected:
    void SetUp() override { Boot(); }
    // A warning left in the log fails the test, even if its own checks passed.
    void TearDown() override { EXPECT_THAT(app().log().Take(LogLevel::Warning), IsEmpty()); }

    static const std::vector<LevelConfig>& levels() { return Resolve<StagesConfig>().levelsConfig->levels; }

    /// The fewest and the most enemies that the wave's budget can buy.
    static std::pair<int, int> SizeRange(const LevelWaveConfig& wave) {
        float budget = wave.maxEnemiesPerWaveMultiplier * Resolve<StagesConfig>().GetMaxEnemiesPerWavePower();
        int guaranteed = 0;
        // If no entry has a chance, this stays infinite, the division below gives 0 and only the
        // guaranteed enemies count.
        float cheapest = INFINITY;
        for (const LevelEnemyConfig& entry : wave.enemies) {
            guaranteed += entry.guarantedCount;
            // Guaranteed enemies are paid for first and may overdraw the budget; the clamp to 0
            // below then keeps the number bought from going negative.
            budget -= static_cast<float>(entry.guarantedCount * entry.enemy->GetScore());
            if (entry.chance > 0) cheapest = std::min(cheapest, static_cast<float>(entry.enemy->GetScore()));
        }
        const int bought = std::max(TruncateToInt(budget / cheapest), 0);
        // A budget of 10 with two guaranteed enemies of score 2 leaves 6. If the cheapest of the
        // others scores 3, two can be bought, and the range is 3 to 4.
        return {guaranteed + std::min(bought, 1), guaranteed + bought};
    }

    static bool CanWalk(const Vector3& from, const Vector3& to) {
        std::vector<Vector3> corners;
        Navigation::FindPath(from, to, corners);
        // A path may stop short of its goal, so having corners is not enough: the last one must
        // lie within 0.2 of it.
        return !corners.empty() && glm::length(Flattened(corners.back() - to)) < 0.2f;
    }
};

TEST_F(ContentTest, NoAssetIsUnused) { EXPECT_THAT(AssetLibrary::UnusedAssets(), IsEmpty()); }

TEST_F(ContentTest, EveryStageHasSeveralRoomsAndNoWaveCanComeOutEmpty) {
    for (const LevelConfig& level : levels()) {
        SCOPED_TRACE(fmt::format("stage {}", &level - levels().data() + 1));
        EXPECT_GE(level.roomCount(), 2);
        for (const LevelRoomConfig& room : level.rooms) {
            for (const LevelWaveConfig& wave : room.waves) EXPECT_GT(SizeRange(wave).first, 0);
        }
    }
}

// The game itself logs a missing or doubled marker.
TEST_F(ContentTest, EveryRoomCanBeWalkedAndHoldsItsLargestWave) {
    const std::size_t sceneCount = Resolve<MapConfig>().maps.size();
    // A copy, because the live list is about to be stretched with repeated rooms, and the wave
    // sizes below must come from the real stages.
    const std::vector<LevelConfig> stages = levels();
    // The stage has to be long enough to reach every scene.
    Resolve<StagesConfig>().levelsConfig->levels.front().rooms.resize(sceneCount, stages.front().rooms.front());
    stage().ReplaceRoomsToComplete(static_cast<int>(sceneCount));

    for (std::size_t scene = 0; scene < sceneCount; ++scene) {
        // The number of completed rooms selects the scene, and the ticks give it time to load
        // before its points are read.
        stage().ReplaceRoomsCompleted(static_cast<int>(scene));
        Tick(10);
        SCOPED_TRACE(game().loadedMapName().value);
        const Vector3 start = game().playerSpawnPoint().value;
        const std::vector<Vector3>& enemyPoints = game().enemySpawnPoints().value;
        EXPECT_TRUE(CanWalk(start, game().mapExitEntity()->position().value));
        for (const Vector3& point : enemyPoints) EXPECT_TRUE(CanWalk(start, point)) << point.x << ", " << point.z;

        for (const LevelConfig& level : stages) {
            // Scenes repeat in order along a stage: with 3 scenes, scene 1 serves rooms 1, 4 and
            // 7, counted from 0.
            for (std::size_t room = scene; room < level.rooms.size(); room += sceneCount) {
                for (const LevelWaveConfig& wave : level.rooms[room].waves) {
                    // Even the largest wave must find a spawn point for each of its enemies.
                    EXPECT_LE(SizeRange(wave).second, std::ssize(enemyPoints));
                }
            }
        }
    }
}

// An attack is fair when the slowest robot, seeing its warning, can react and step its width plus the size of the
// danger aside before it lands. Aimed shots follow the robot until they leave, so their warning is the aim alone.
TEST_F(ContentTest, EveryEnemyAttackIsAnnouncedLongEnoughToDodge) {
    constexpr float reaction = 0.25f;
    constexpr float robotWidth = 1.1f;
    constexpr float shotRadius = 0.35f;

    std::vector<const Armor*> enemyArmors;
    for (const Enemy* enemy : AssetLibrary::All<Enemy>()) enemyArmors.push_back(enemy->armor);
    float slowest = INFINITY;
    for (const Armor* armor : AssetLibrary::All<Armor>()) {
        // Armour that no enemy wears is taken to be the player's. A speed of 0 is passed over, as
        // the division below could not use it.
        if (std::ranges::find(enemyArmors, armor) == enemyArmors.end() && armor->movementSpeed > 0) {
            slowest = std::min(slowest, static_cast<float>(armor->movementSpeed));
        }
    }
    // Were no armour found, dividing by infinity would give 0, and the check would ask for the
    // reaction time alone.
    ASSERT_LT(slowest, INFINITY);

    for (const Enemy* enemy : AssetLibrary::All<Enemy>()) {
        for (const Weapon* weapon : enemy->weapons) {
            SCOPED_TRACE(fmt::format("{} with {}", enemy->name(), weapon->name()));
            float warning = enemy->aimingTime;
            // Stands for plain shots and for lasers; the artillery and melee branches replace it.
            float danger = shotRadius;
            if (const auto* laser = dynamic_cast<const LaserWeapon*>(weapon)) {
                warning += laser->fadeInTime;
            } else if (const auto* artillery = dynamic_cast<const ArtilleryWeapon*>(weapon)) {
                const auto* shell = dynamic_cast<const ExplosiveProjectile*>(artillery->projectile);
                // Stops the test here, since the shell is read on the next lines.
                ASSERT_NE(shell, nullptr);
                // A shell warns for as long as it flies, on top of the aiming, but the whole blast
                // has to be cleared.
                warning += shell->lifeTime;
                danger = shell->explosionRange;
            } else if (dynamic_cast<const MeleeWeapon*>(weapon)) {
                // Only the reach beyond the enemy's chosen distance has to be stepped out of: a
                // range of 3 kept at a distance of 2 leaves 1. A shorter range leaves 0.
                danger = std::max(weapon->range - enemy->optimalDistanceToTarget, 0.0f);
            }
            // At a speed of 5, a plain shot needs 0.25 + (1.1 + 0.35) / 5 = 0.54 seconds of
            // warning.
            EXPECT_GE(warning, reaction + (robotWidth + danger) / slowest);
        }
    }
}

TEST_F(ContentTest, EveryTextExistsInEachShippedLanguage) {
    for (const LocalizationElement& text : AssetLibrary::Get<LocalizationStorage>("Texts").localizations) {
        for (const Language language : {Language::en_US, Language::DE, Language::PL}) {
            // The texts are indexed by the language's enum value, so the order of the two must
            // match.
            EXPECT_NE(text.texts[static_cast<int>(language)], "") << text.code << " in " << NameOf(language);
        }
    }
}

// Unlike ContentTest this does not boot in SetUp, so that each case can boot with its own files.
class UnusableContentTest : public GameTest {};

TEST_F(UnusableContentTest, IsRefusedAtStartUpWithItsFileAndField) {
    // Each case pairs the changed files with a regular expression that the error has to contain,
    // hence the escaped dots and brackets.
    const std::pair<ContentFiles, std::string> cases[] = {
        {{{"+Blaster.json", R"({"upgradeCostFunction": null})"}},
         R"(\.json: [A-Za-z]+(\[[0-9]+\])?: the player can own "Blaster", which has no upgradeCostFunction)"},
        {{{"+Room03.json", R"({"behaviours": {"RoomGrid": {"rows": ["P...", "...X"]}}})"}},
         R"(MapConfig\.json: maps\[2\]\.sceneName: the room "Room03" has no enemy spawn point)"},
        {{{"+Levels.json", R"({"levels": [{"rooms": [{"waves": [{"enemies": [{"enemy": "Plinker", "chance": 1}]}]}]},
                                           {"rooms": []}]})"}},
         R"(Levels\.json: levels\[1\]\.rooms: stage 2 has no rooms)"}};
    for (const auto& [files, message] : cases) {
        // Boot is wrapped in a lambda so that the matcher makes the call and catches what it
        // throws.
        EXPECT_THAT([&] { Boot(files); }, testing::ThrowsMessage<ContentError>(testing::ContainsRegex(message)));
    }
}

TEST_F(UnusableContentTest, ANumberBeyondWhatPlayCanTakeIsRefusedAtStartUp) {
    // Some of these have a partner that loads in the next test: a projectileSpeed of 0 fails and
    // 1000 passes, a minTimeScale of -0.5 fails and 0 passes.
    const std::pair<ContentFiles, std::string> cases[] = {
        {{{"+Blaster.json", R"({"projectileSpeed": 0})"}}, R"(Blaster\.json: projectileSpeed: must be above 0)"},
        {{{"+Scattergun.json", R"({"bullets": 100000})"}}, R"(Scattergun\.json: bullets: must be 50 at most)"},
        {{{"+Splitter.json", R"({"projectile": {"splittedAmount": 100000}})"}},
         R"(Splitter\.json: projectile\.splittedAmount: must be 20 at most)"},
        {{{"+Dash.json", R"({"duration": 1e9})"}}, R"(Dash\.json: duration: must be above 0, up to 60)"},
        {{{"+LightDrops.json", R"({"entries": [{"pickup": "CoinOrb", "minValue": 5, "maxValue": 2}]})"}},
         R"(LightDrops\.json: entries\[0\]\.maxValue: must be minValue at least)"},
        {{{"+SlowmotionConfig.json", R"({"minTimeScale": -0.5})"}},
         R"(SlowmotionConfig\.json: minTimeScale: must be from 0 to 10)"}};
    for (const auto& [files, message] : cases) {
        EXPECT_THAT([&] { Boot(files); }, testing::ThrowsMessage<ContentError>(testing::ContainsRegex(message)));
    }
}

// Odd as they are, play has a rule for each: a sling that never pulls, a world that stands while the player does,
// shots that cross a room in a step, rewards below the player's level, a fall that wrecks.
TEST_F(UnusableContentTest, ANumberAtTheEdgeOfWhatPlayTakesLoads) {
    for (const auto& [file, fields] : std::initializer_list<std::pair<std::string, std::string>>{
             {"+InputConfig.json", R"({"sling": {"maxDrawDistance": 0}})"},
             {"+SlowmotionConfig.json", R"({"minTimeScale": 0})"},
             {"+Blaster.json", R"({"projectileSpeed": 1000})"},
             {"+ChestsConfig.json", R"({"minLevelChange": -20})"},
             {"+PitsConfig.json", R"({"dealDamagePercentage": 1.5})"}}) {
        EXPECT_NO_THROW(Boot({{file, fields}})) << file;
        // These boots succeed, so each game is shut down before the next case starts another.
        Shutdown();
    }
}

}  // namespace
}  // namespace Corvane::Testing
