#pragma once

#include "entity_model/entities.h"
#include "gameplay/stages/stages_config.h"

namespace Corvane {

/// Composes each new wave: its guaranteed enemies, then random ones for as long as they fit its power budget.
class GenerateWaveEnemiesToSpawnSystem final : public GameReactiveSystem {
public:
    explicit GenerateWaveEnemiesToSpawnSystem(Contexts& contexts);

    void Inject(Container& container) override { container.Fill(_stagesConfig); }

private:
    bool Filter(GameEntity* entity) const override { return entity->isWave(); }
    void Execute(std::span<GameEntity* const> waves) override;
    void GenerateEnemies(GameEntity& wave);

    StagesConfig* _stagesConfig = nullptr;
    std::vector<LevelEnemyConfig> _candidates;
};

}  // namespace Corvane
