#include "gameplay/stages/levels_config.h"

#include <fmt/core.h>

#include "engine/assets/fields.h"
#include "game_core/balance/weighted_pick.h"
#include "gameplay/enemies/enemy.h"

namespace Corvane {

void LevelEnemyConfig::Fields(FieldList& fields) {
    fields.Require("enemy", enemy)
        .Add("chance", chance, "Its weight in the random picks")
        .Add("guarantedCount", guarantedCount, "How many come before any random pick");
}

void LevelWaveConfig::Fields(FieldList& fields) {
    fields.Add("maxEnemiesPerWaveMultiplier", maxEnemiesPerWaveMultiplier, "Scales the wave's power budget")
        .Require("enemies", enemies);
}

std::vector<Enemy*>& LevelWaveConfig::GetBaseEnemies() const {
    static std::vector<Enemy*> baseEnemies;
    baseEnemies.reserve(30);
    baseEnemies.clear();
    for (const LevelEnemyConfig& entry : enemies) {
        baseEnemies.insert(baseEnemies.end(), std::max(entry.guarantedCount, 0), entry.enemy);
    }
    return baseEnemies;
}

Enemy* LevelWaveConfig::GetRandomEnemy(const std::vector<LevelEnemyConfig>& candidates) {
    const LevelEnemyConfig* entry = PickByChance(candidates);
    return entry ? entry->enemy : nullptr;
}

void LevelRoomConfig::Fields(FieldList& fields) { fields.Require("waves", waves); }

void LevelConfig::Fields(FieldList& fields) { fields.Require("rooms", rooms); }

void LevelsConfig::Fields(FieldList& fields) { fields.Require("levels", levels); }

void LevelsConfig::Validate(const ContentNode& node) const {
    node.Require(!levels.empty(), "levels", "there are none");
    int number = 0;
    for (const LevelConfig& level : levels) {
        ++number;
        node.Require(!level.rooms.empty(), "levels", fmt::format("level {} has no rooms", number));
        node.Require(std::ranges::all_of(level.rooms, &LevelRoomConfig::waveCount), "levels",
                     fmt::format("a room of level {} has no waves", number));
    }
}

const LevelConfig& LevelsConfig::GetLevelConfig(int level) const {
    return levels[std::clamp(level, 1, static_cast<int>(levels.size())) - 1];
}

}  // namespace Corvane
