#pragma once

#include "game_core/loop/group_system.h"
#include "game_core/loop/injectable_feature.h"

namespace Corvane {

/// Makes the player from the stored progress, readies it for each run and each room, and hands it the controls' input.
class PlayerSystem final : public InjectableFeature {
public:
    explicit PlayerSystem(Contexts& contexts);
};

class AIService;

/// Points the player's side at the nearest enemy in reach of its weapon and in sight, and keeps the target it has
/// when there is none. The running game chooses targets by aggro distance instead, so no feature holds this one.
class PlayerTeamTargetClosestEnemy final : public GroupSystem {
public:
    explicit PlayerTeamTargetClosestEnemy(Contexts& contexts);

    void Inject(Container& container) override;
    void Execute() override;

private:
    const GameEntity* FindClosest(const GameEntity& seeker) const;

    GameGroup& _enemies;
    AIService* _aiService = nullptr;
};

}  // namespace Corvane
