#pragma once

#include "engine/core/math.h"

namespace Corvane {

namespace Vector2Extensions {

/// A screen or stick vector laid on the ground.
inline Vector3 ToGameVector3(Vector2 vector) { return {vector.x, 0, vector.y}; }

/// Counter-clockwise.
Vector2 Rotate(Vector2 point, float degrees);

}  // namespace Vector2Extensions

namespace Vector3Extensions {

/// The ground part of a world vector.
inline Vector2 ToVector2XZ(const Vector3& vector) { return {vector.x, vector.z}; }

inline Vector3 Rotate(const Vector3& vector, float degrees, const Vector3& axis = Axis::up) {
    return AngleAxis(degrees, axis) * vector;
}

}  // namespace Vector3Extensions

using Vector2Extensions::ToGameVector3;
using Vector3Extensions::ToVector2XZ;

namespace MovementMath {

/// Where something that leaves the attacker at the reach speed meets a defender who keeps its velocity.
/// The defender's position when they never meet.
Vector2 CalculatePositionAhead2D(Vector2 defenderPosition, Vector2 defenderVelocity, Vector2 attackerPosition,
                                 float targetReachSpeed);

}  // namespace MovementMath

}  // namespace Corvane
