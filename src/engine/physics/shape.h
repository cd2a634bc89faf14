#pragma once

#include <algorithm>
#include <optional>

#include "engine/core/math.h"

namespace Corvane::Engine {

inline bool IsFinite(const Vector3& vector) { return std::isfinite(vector.x + vector.y + vector.z); }

/// An axis-aligned box.
struct Extent {
    Vector3 min;
    Vector3 max;

    Extent Joined(const Extent& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
    Extent Moved(const Vector3& offset) const { return {min + offset, max + offset}; }
    Extent Grown(float margin) const { return {min - margin, max + margin}; }
    bool Touches(const Extent& other) const {
        const Vector3 gap = glm::max(min - other.max, other.min - max);
        return std::max({gap.x, gap.y, gap.z}) <= 0;
    }
};

/// A collider's form in the world: everything within a radius of a box. A box has no radius, a sphere has no box,
/// and the box of a capsule is a line along its y axis.
struct ColliderShape {
    Vector3 center;
    Quaternion rotation;
    Vector3 halfSize;
    float radius = 0;

    bool isBox() const { return radius == 0; }
    Extent extent() const;
};

/// Surfaces closer than this touch.
constexpr float touchDistance = 1e-3f;

struct SurfaceHit {
    float distance = 0;
    Vector3 normal;
};

/// Where a ray with a unit direction enters a shape. One that starts on the surface and leads inward enters at
/// once; one that starts inside never does.
std::optional<SurfaceHit> RayEntry(const ColliderShape& shape, const Vector3& origin, const Vector3& direction);

/// How far, from 0 to 1, along a straight move that brought a shape to where it is, it first touched another.
std::optional<float> FirstTouch(const ColliderShape& moved, const Vector3& move, const ColliderShape& other);

/// The shortest shift along the ground that takes an upright round shape out of another upright shape; zero when
/// they do not overlap.
Vector3 GroundSeparation(const ColliderShape& round, const ColliderShape& other);

}  // namespace Corvane::Engine
