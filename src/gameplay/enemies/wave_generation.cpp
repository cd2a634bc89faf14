/*
 * Fills a new wave from the current room's settings: the base enemies go in whatever they cost,
 * and random ones use up the rest of the power budget.
 */
#include "gameplay/enemies/wave_generation.h"

#include "gameplay/enemies/enemy.h"

namespace Corvane {

GenerateWaveEnemiesToSpawnSystem::GenerateWaveEnemiesToSpawnSystem(Contexts& contexts)
    : GameReactiveSystem(contexts, GameMatcher::Wave) {
    _candidates.reserve(30);
}

void GenerateWaveEnemiesToSpawnSystem::Execute(std::span<GameEntity* const> waves) {
    for (GameEntity* wave : waves) GenerateEnemies(*wave);
}

void GenerateWaveEnemiesToSpawnSystem::GenerateEnemies(GameEntity& wave) {
    const GameEntity& stage = *_contexts.game.stageInfoEntity();
    const LevelWaveConfig& config = _stagesConfig->GetCurrentRoom(stage).GetWaveConfig(stage.waveNumber().value);
    const float budget =
        config.maxEnemiesPerWaveMultiplier * static_cast<float>(_stagesConfig->GetMaxEnemiesPerWavePower());

    std::vector<Enemy*>& enemies = config.GetBaseEnemies();
    float power = 0;
    for (const Enemy* enemy : enemies) power += static_cast<float>(enemy->GetScore());

    // A copy, because the loop strikes out enemies that no longer fit, and the room's own list
    // must stay whole.
    _candidates = config.enemies;
    // With a budget of 10 and a power of 7, an enemy of score 5 is struck out, while one of score
    // 3 is added and ends the loop. It also ends when no candidate is left to draw.
    while (budget > power) {
        Enemy* enemy = LevelWaveConfig::GetRandomEnemy(_candidates);
        if (!enemy) break;
        const auto score = static_cast<float>(enemy->GetScore());
        if (budget - power < score) {
            std::erase_if(_candidates, [enemy](const LevelEnemyConfig& entry) { return entry.enemy == enemy; });
        } else {
            enemies.push_back(enemy);
            power += score;
        }
    }

    wave.ReplaceGeneratedEnemiesPower(power);
    wave.ReplaceGeneratedEnemiesCount(static_cast<int>(enemies.size()));
    wave.ReplaceEnemiesToSpawn(enemies);
}

}  // namespace Corvane
