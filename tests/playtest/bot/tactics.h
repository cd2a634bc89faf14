#pragma once

#include <optional>
#include <vector>

#include "common/names.h"
#include "entity_model/entities.h"

namespace Corvane::Playtest {

/// Where the robot should go next.
struct Course {
    /// A unit vector on the ground, or zero to stand.
    Vector3 direction;
    /// How far it is to the next corner of the way.
    float distance = 0;
    /// Walking will not get it out of harm's way.
    bool isDesperate = false;
};

/// The bot's sense of a fight. It notices a shot only after a human's reaction time, and looks under a second ahead.
class Tactics {
public:
    Course Decide(GameContext& game, const Vector3& heading);

    static std::optional<float> DistanceToNearestEnemy(GameContext& game);

private:
    /// A circle that hurts, on the move or not.
    struct Threat {
        Vector3 position;
        Vector3 velocity;
        float radius = 0;
        float weight = 1;
    };

    void LookForThreats(GameContext& game);
    void AddThreatsOf(const GameEntity& enemy, const GameEntity& player);
    bool IsStalemate(GameContext& game);
    static std::optional<Vector3> ChooseGoal(GameContext& game, bool isImpatient);
    Vector3 NextCorner(const Vector3& from, const Vector3& goal);
    float DangerOf(const Vector3& from, const Vector3& velocity, float walkingTime) const;

    std::vector<Threat> _threats;
    std::vector<Vector3> _corners;
    float _enemyHealth = 0;
    float _lastProgressTime = 0;
};

}  // namespace Corvane::Playtest
