/*
 * Describes how the tree of levels, rooms, waves and enemy entries is read, and answers lookups in
 * it. Validate demands at least one level, a room in each level and a wave in each room, and
 * GetLevelConfig and GetRoomConfig rely on that when they bend a number that is too high back to
 * the last entry. A wave gives its enemies in two ways: a fixed list of guaranteed ones and single
 * weighted picks.
 */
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
    // Clearing keeps the capacity, so the shared list is refilled without a new allocation while
    // it fits.
    baseEnemies.clear();
    for (const LevelEnemyConfig& entry : enemies) {
        // A negative count is taken as 0, because insert would turn it into a huge unsigned
        // number.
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
    for (std::size_t level = 0; level < levels.size(); ++level) {
        const std::vector<LevelRoomConfig>& rooms = levels[level].rooms;
        // The path counts from 0 and the message from 1, so the first level shows as levels[0] and
        // stage 1.
        node.Require(!rooms.empty(), fmt::format("levels[{}].rooms", level),
                     fmt::format("stage {} has no rooms", level + 1));
        for (std::size_t room = 0; room < rooms.size(); ++room) {
            node.Require(rooms[room].waveCount() > 0, fmt::format("levels[{}].rooms[{}].waves", level, room),
                         fmt::format("room {} of stage {} has no waves", room + 1, level + 1));
        }
    }
}

const LevelConfig& LevelsConfig::GetLevelConfig(int level) const {
    // With 3 levels, level 5 gives index 2 and level 0 gives index 0. The clamp needs a list that
    // is not empty, or its upper bound would fall below 1.
    return levels[std::clamp(level, 1, static_cast<int>(levels.size())) - 1];
}

}  // namespace Corvane
