/*
 * Converts vectors and rotations to Bullet's types, and vectors back, component by component.
 */
#pragma once

#include <LinearMath/btQuaternion.h>

#include "engine/core/math.h"

// Private to the physics folder.
namespace Corvane::Engine {

inline btVector3 ToBullet(const Vector3& vector) { return {vector.x, vector.y, vector.z}; }
// Bullet's constructor takes w last.
inline btQuaternion ToBullet(const Quaternion& rotation) { return {rotation.x, rotation.y, rotation.z, rotation.w}; }
inline Vector3 FromBullet(const btVector3& vector) { return {vector.x(), vector.y(), vector.z()}; }

}  // namespace Corvane::Engine
