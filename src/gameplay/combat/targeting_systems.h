#pragma once

#include "game_core/loop/group_system.h"

namespace Corvane {

class AIService;
class PlayerConfig;

/// Targets the nearest living opponent that is in sight and within the aggro distance.
class KeepLookingForClosestsTargetDefenderSystem final : public GroupSystem {
public:
    explicit KeepLookingForClosestsTargetDefenderSystem(Contexts& contexts);

    void Inject(Container& container) override;
    void Execute() override;

private:
    const GameEntity* FindClosest(const GameEntity& seeker) const;

    GameGroup& _enemies;
    GameGroup& _playerTeam;
    AIService* _aiService = nullptr;
};

/// Keeps the aim point on the target, or straight ahead without one.
class SetAimTargetPositionSystem final : public GroupSystem {
public:
    explicit SetAimTargetPositionSystem(Contexts& contexts)
        : GroupSystem(contexts, GameMatcher::AllOf(GameMatcher::EquippedWeapon, GameMatcher::Position)) {}

    void Inject(Container& container) override;
    void Execute() override;

private:
    PlayerConfig* _playerConfig = nullptr;
};

/// Turns an entity toward its aim while its target is in range, and otherwise the way it goes.
class RotateSystem final : public GroupSystem {
public:
    explicit RotateSystem(Contexts& contexts) : GroupSystem(contexts, GameMatcher::Rotation) {}

    void Execute() override;

private:
    std::optional<Vector3> DirectionToFace(const GameEntity& entity) const;
};

}  // namespace Corvane
