/*
 * Works out how hard a room is, what its enemies pay and which room is being played. Difficulty
 * and coins are read off two curves, and the room comes from the level and the completed rooms on
 * the stage-info entity. The methods follow the asset pointers without a null check, so they need
 * an asset whose required fields are filled.
 */
#include "gameplay/stages/stages_config.h"

#include "game_core/balance/math_functions.h"
#include "gameplay/enemies/enemy.h"
#include "gameplay/stages/stage_info.h"

namespace Corvane {

void StagesConfig::Fields(FieldList& fields) {
    fields.Add("maxEnemiesPerWave", maxEnemiesPerWave, "A wave's power budget, in weakest enemies")
        .Add("stageWavesMinMaxDifficultyDifference", stageWavesMinMaxDifficultyDifference,
             "How many stages along the difficulty curve lie between a stage's first and last room")
        .Require("difficultyFunction", difficultyFunction)
        .Require("coinsForEnemyOnStageFunction", coinsForEnemyOnStageFunction)
        .Require("levelsConfig", levelsConfig)
        .Require("weakestEnemy", weakestEnemy);
}

void StagesConfig::Validate(const ContentNode& node) const {
    node.Require(maxEnemiesPerWave > 0 && maxEnemiesPerWave <= 100, "maxEnemiesPerWave", "must be above 0, up to 100");
}

float StagesConfig::GetRoomDifficulty(int stage, int room) const {
    const int roomCount = levelsConfig->GetLevelConfig(stage).roomCount();
    const int middleRoom = roomCount / 2;
    // The middle room sits on the stage's own point of the curve. For stage 3 with 10 rooms and a
    // difference of 2, room 1 reads the curve at 2.2, room 5 at 3 and room 10 at 4.
    const auto offset = static_cast<float>(room - middleRoom);
    const float x = stageWavesMinMaxDifficultyDifference * offset / static_cast<float>(roomCount);
    return difficultyFunction->GetValue(x + static_cast<float>(stage)) + 1;
}

int StagesConfig::GetCoinsForEnemyInRoom(int roomNumber) const {
    return TruncateToInt(coinsForEnemyOnStageFunction->GetValue(static_cast<float>(roomNumber)));
}

int StagesConfig::GetWeakestEnemyPower() const { return weakestEnemy->GetScore(); }

const LevelRoomConfig& StagesConfig::GetCurrentRoom(const GameEntity& stageInfo) const {
    // After the last room the number is one too high, and GetRoomConfig then gives the last room
    // again.
    return levelsConfig->GetLevelConfig(stageInfo.level().value).GetRoomConfig(CurrentRoomNumber(stageInfo));
}

}  // namespace Corvane
