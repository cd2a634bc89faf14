#pragma once

#include "game_core/loop/group_system.h"

namespace Corvane {

/// Keeps the last two positions with their times. A teleport starts without motion.
class UpdatePositionSnapshotSystem final : public GroupSystem {
public:
    explicit UpdatePositionSnapshotSystem(Contexts& contexts) : GroupSystem(contexts, GameMatcher::Position) {}
    void Execute() override;
};

/// Keeps the last two rotations with their times, less than half a turn apart.
class UpdateRotationSnapshotSystem final : public GameReactiveSystem {
public:
    explicit UpdateRotationSnapshotSystem(Contexts& contexts) : GameReactiveSystem(contexts, GameMatcher::Rotation) {}

private:
    bool Filter(GameEntity* entity) const override { return entity->hasRotation(); }
    void Execute(std::span<GameEntity* const> entities) override;
};

/// Finds the position to show in this frame, one tick in the past.
class InterpolatePositionSystem final : public GroupSystem {
public:
    explicit InterpolatePositionSystem(Contexts& contexts) : GroupSystem(contexts, GameMatcher::PositionSnapshot) {}
    void Execute() override;
};

/// Finds the rotation to show in this frame, one tick in the past.
class InterpolateRotationSystem final : public GroupSystem {
public:
    explicit InterpolateRotationSystem(Contexts& contexts) : GroupSystem(contexts, GameMatcher::RotationSnapshot) {}
    void Execute() override;
};

}  // namespace Corvane
