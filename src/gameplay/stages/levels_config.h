#pragma once

#include <algorithm>
#include <vector>

#include "common/names.h"
#include "engine/assets/reflected.h"

namespace Corvane {

class Enemy;

/// One kind of enemy that a wave draws from.
struct LevelEnemyConfig {
    Enemy* enemy = nullptr;
    int chance = 0;
    int guarantedCount = 0;

    void Fields(FieldList& fields);
};

struct LevelWaveConfig {
    float maxEnemiesPerWaveMultiplier = 1;
    std::vector<LevelEnemyConfig> enemies;

    void Fields(FieldList& fields);

    /// The guaranteed enemies, in one list that all waves share and that the next call refills.
    std::vector<Enemy*>& GetBaseEnemies() const;
    /// Null when no entry has a chance.
    static Enemy* GetRandomEnemy(const std::vector<LevelEnemyConfig>& candidates);
    Enemy* GetRandomEnemy() const { return GetRandomEnemy(enemies); }
};

struct LevelRoomConfig {
    std::vector<LevelWaveConfig> waves;

    void Fields(FieldList& fields);
    const LevelWaveConfig& GetWaveConfig(int wave) const { return waves.at(wave - 1); }
    int waveCount() const { return static_cast<int>(waves.size()); }
};

struct LevelConfig {
    std::vector<LevelRoomConfig> rooms;

    void Fields(FieldList& fields);
    /// Rooms past the end repeat the last one.
    const LevelRoomConfig& GetRoomConfig(int room) const { return rooms.at(std::min(room, roomCount()) - 1); }
    int roomCount() const { return static_cast<int>(rooms.size()); }
};

/// The rooms of every stage and the waves of every room. Levels, rooms and waves are counted from 1.
class LevelsConfig : public Asset {
public:
    std::vector<LevelConfig> levels;

    void Fields(FieldList& fields) override;
    void Validate(const ContentNode& node) const override;

    /// Levels past the end repeat the last one.
    const LevelConfig& GetLevelConfig(int level) const;
};

}  // namespace Corvane
