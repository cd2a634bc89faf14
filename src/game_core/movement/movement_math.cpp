/*
 * Predicts interception points and rotates ground vectors for the movement code; both functions
 * depend on their arguments alone.
 */
#include "game_core/movement/movement_math.h"

#include <cmath>

namespace Corvane {

Vector2 Vector2Extensions::Rotate(Vector2 point, float degrees) {
    const float cos = std::cos(glm::radians(degrees));
    const float sin = std::sin(glm::radians(degrees));
    return {point.x * cos - point.y * sin, point.x * sin + point.y * cos};
}

Vector2 MovementMath::CalculatePositionAhead2D(Vector2 defenderPosition, Vector2 defenderVelocity,
                                               Vector2 attackerPosition, float targetReachSpeed) {
    const Vector2 offset = defenderPosition - attackerPosition;
    // Squaring |offset + velocity * t| = reach speed * t gives a quadratic in t. A defender as
    // fast as the shot, or faster, takes the fallback.
    const float a = SquaredLength(defenderVelocity) - targetReachSpeed * targetReachSpeed;
    if (!(a < 0)) return defenderPosition;

    const float b = 2 * glm::dot(defenderVelocity, offset);
    const float root = std::sqrt(b * b - 4 * a * SquaredLength(offset));
    // With a below 0 one root is not negative, and max picks it. Offset (10, 0), velocity (3, 0)
    // and speed 5 give -1.25 and 5, so they meet at x = 25.
    const float time = std::max((root - b) / (2 * a), (-b - root) / (2 * a));
    const Vector2 ahead = defenderPosition + defenderVelocity * time;
    return std::isfinite(ahead.x) && std::isfinite(ahead.y) ? ahead : defenderPosition;
}

}  // namespace Corvane
