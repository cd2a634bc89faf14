/*
 * Converts between angles and vectors, and finds where a line is blocked while keeping the result
 * at the line's own height.
 */
#include "game_core/balance/math_service.h"

#include "engine/physics/physics.h"

namespace Corvane {

// The result lies between -180 and 180, and atan2 also copes with an x of 0.
float MathService::VectorToAngle(Vector2 vector) const { return glm::degrees(std::atan2(vector.y, vector.x)); }

Vector2 MathService::AngleToVector(float angle) const {
    return {std::cos(glm::radians(angle)), std::sin(glm::radians(angle))};
}

std::optional<Vector3> MathService::GetRaycastCollisionPoint(const Vector3& startPosition,
                                                             const Vector3& endPosition) const {
    const Vector3 line = endPosition - startPosition;
    const std::optional<RayHit> hit = Physics::CastRay(startPosition, line, glm::length(line), _obstaclesLayerMask);
    if (!hit) return std::nullopt;
    // Takes the height from the line by the hit's share of the way along x: from (0, 1) to (10, 3)
    // in x and y, a hit at x = 4 gives 1.8.
    const float height =
        Lerp(startPosition.y, endPosition.y, InverseLerp(startPosition.x, endPosition.x, hit->point.x));
    return Vector3(hit->point.x, height, hit->point.z);
}

}  // namespace Corvane
