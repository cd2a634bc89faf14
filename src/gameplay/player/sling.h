#pragma once

#include <vector>

#include "common/names.h"
#include "entity_model/entities.h"

namespace Corvane {

class DashSkill;
class PlayerConfig;

constexpr int maxSlingBounces = 8;

/// Fills the path with the corners of the dash that a pull gives, from its start to its end.
void TraceSlingPath(const Vector3& start, Vector2 slingInput, const DashSkill& dash, std::vector<Vector3>& path);

/// Sends the player along the sling's path when the finger lets go.
class SetPlayerPathSystem final : public InputReactiveSystem {
public:
    explicit SetPlayerPathSystem(Contexts& contexts) : InputReactiveSystem(contexts, InputMatcher::Pressed.Removed()) {}

    void Inject(Container& container) override;

private:
    bool Filter(InputEntity* entity) const override { return !entity->isPressed() && entity->hasSlingInput(); }
    void Execute(std::span<InputEntity* const> entities) override;

    PlayerConfig* _playerConfig = nullptr;
    std::vector<Vector3> _path;
};

/// Ends a sling dash when the player falls or is put somewhere else; its path would pull the robot back.
class InterruptSlingDashSystem final : public GameReactiveSystem {
public:
    explicit InterruptSlingDashSystem(Contexts& contexts)
        : GameReactiveSystem(contexts, {GameMatcher::WasForceMoved, GameMatcher::FallingInPit}) {}

private:
    bool Filter(GameEntity* entity) const override { return entity->isIsDashing() && !entity->hasDashCurve(); }
    void Execute(std::span<GameEntity* const> entities) override;
};

}  // namespace Corvane
