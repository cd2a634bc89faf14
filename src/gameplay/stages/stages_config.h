/*
 * Holds the settings for the difficulty, size and pay of stages, and the questions other code asks
 * of them. The wave budget is stored as a number of weakest enemies, so it follows that enemy's
 * score when the score changes.
 */
#pragma once

#include "common/injection/config_installer.h"
#include "gameplay/stages/levels_config.h"

namespace Corvane {

class GameEntity;
class MathFunction;

/// How hard the stages are and what they pay.
class StagesConfig : public Asset {
public:
    int maxEnemiesPerWave = 0;
    float stageWavesMinMaxDifficultyDifference = 0;
    MathFunction* difficultyFunction = nullptr;
    MathFunction* coinsForEnemyOnStageFunction = nullptr;
    LevelsConfig* levelsConfig = nullptr;
    Enemy* weakestEnemy = nullptr;

    void Fields(FieldList& fields) override;
    void Validate(const ContentNode& node) const override;

    float GetRoomDifficulty(int stage, int room) const;
    int GetCoinsForEnemyInRoom(int roomNumber) const;
    // With 20 enemies per wave and a weakest score of 5, the budget is 100.
    int GetMaxEnemiesPerWavePower() const { return maxEnemiesPerWave * GetWeakestEnemyPower(); }
    int GetWeakestEnemyPower() const;

    /// The room that is being played.
    const LevelRoomConfig& GetCurrentRoom(const GameEntity& stageInfo) const;
};

class StagesInstaller : public ConfigInstaller<StagesConfig> {};

}  // namespace Corvane
