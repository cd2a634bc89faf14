/*
 * Answers the geometric questions of physics: the extent of a shape, where a ray enters it, when a
 * moving shape first touches another, and how far to push two apart over the ground. A shape is
 * treated as a core, given by its half size, that is widened by a radius. Rays are solved directly
 * in the shape's own frame, while FirstTouch steps along the move using Bullet's distance between
 * the cores.
 */
#include "engine/physics/shape.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <limits>

namespace Corvane::Engine {
namespace {

constexpr float infinity = std::numeric_limits<float>::infinity();
constexpr float tiny = 1e-6f;

// The entries below are those of the whole line, so they may lie behind the origin.

std::optional<SurfaceHit> BoxEntry(const Vector3& halfSize, const Vector3& origin, const Vector3& direction) {
    // The line is inside the box from the latest of its entries on the three axes to the earliest
    // of its exits, and misses if that entry comes after that exit.
    SurfaceHit entry{-infinity};
    float exit = infinity;
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(direction[axis]) < tiny) {
            // A ray along the ground meets what stands on it but not the ground, and cannot slip between two walls.
            const float upper = halfSize[axis] + (axis == 1 ? -touchDistance : touchDistance);
            if (origin[axis] < -halfSize[axis] - touchDistance || origin[axis] > upper) return std::nullopt;
            continue;
        }
        // The side faces the ray. With a half size of 1, an origin at -5 and a direction of 1,
        // side is -1, the entry (-1 + 5) / 1 = 4 and the exit 6.
        const float side = direction[axis] > 0 ? -1 : 1;
        const float near = (side * halfSize[axis] - origin[axis]) / direction[axis];
        exit = std::min(exit, (-side * halfSize[axis] - origin[axis]) / direction[axis]);
        if (near > entry.distance) {
            entry = {near};
            entry.normal[axis] = side;
        }
    }
    return entry.distance <= exit ? std::optional(entry) : std::nullopt;
}

/// The direction need not be a unit vector.
std::optional<SurfaceHit> SphereEntry(float radius, const Vector3& origin, const Vector3& direction) {
    const float squaredSpeed = SquaredLength(direction);
    // A vertical ray ends up here once CapsuleEntry has flattened it, and is left to the rounded
    // ends.
    if (squaredSpeed < tiny) return std::nullopt;
    const float closest = -glm::dot(origin, direction) / squaredSpeed;
    const float squaredDepth = radius * radius - SquaredLength(origin + direction * closest);
    if (squaredDepth < 0) return std::nullopt;
    // Steps back from the closest approach by half the chord. For radius 1, origin (-5, 0, 0) and
    // direction (2, 0, 0), closest is 2.5 and the squared depth 1, so the distance is 2.5 - 0.5 =
    // 2, at x = -1.
    const float distance = closest - std::sqrt(squaredDepth / squaredSpeed);
    return SurfaceHit{distance, (origin + direction * distance) / radius};
}

std::optional<SurfaceHit> CapsuleEntry(const ColliderShape& shape, const Vector3& origin, const Vector3& direction) {
    const float halfHeight = shape.halfSize.y;
    if (halfHeight == 0) return SphereEntry(shape.radius, origin, direction);

    // The wall is met as an endless upright cylinder. The flattened direction is not made a unit
    // vector again, so this distance also holds along the real ray and can be compared with the
    // half height below.
    auto side = SphereEntry(shape.radius, Flattened(origin), Flattened(direction));
    if (side && std::abs(origin.y + direction.y * side->distance) <= halfHeight) return side;

    // Lowering the origin by the half height puts the centre of the top sphere at zero, as
    // SphereEntry expects.
    const auto top = SphereEntry(shape.radius, origin - Axis::up * halfHeight, direction);
    const auto bottom = SphereEntry(shape.radius, origin + Axis::up * halfHeight, direction);
    return top && (!bottom || top->distance < bottom->distance) ? top : bottom;
}

btVector3 ToBullet(const Vector3& vector) { return {vector.x, vector.y, vector.z}; }
btQuaternion ToBullet(const Quaternion& rotation) { return {rotation.x, rotation.y, rotation.z, rotation.w}; }
Vector3 FromBullet(const btVector3& vector) { return {vector.x(), vector.y(), vector.z()}; }

/// A shape without its radius.
class Core {
public:
    explicit Core(const ColliderShape& shape) : _box(btVector3(1, 1, 1)), _placement(ToBullet(shape.rotation)) {
        // Bullet's box constructor takes its collision margin off the size it is given. Setting
        // the dimensions afterwards keeps them exact, even at zero, where the core shrinks to a
        // segment or a point.
        _box.setImplicitShapeDimensions(ToBullet(shape.halfSize));
    }

    void MoveTo(const Vector3& center) { _placement.setOrigin(ToBullet(center)); }

    /// From its closest point to the other's; zero when they overlap.
    Vector3 GapTo(const Core& other) const {
        btGjkEpaSolver2::sResults result;
        const btVector3 guess = _placement.getOrigin() - other._placement.getOrigin();
        // Distance returns false for overlapping cores, and the zero gap then counts as touching
        // in FirstTouch.
        if (!btGjkEpaSolver2::Distance(&_box, _placement, &other._box, other._placement, guess, result)) return {};
        return FromBullet(result.witnesses[1] - result.witnesses[0]);
    }

private:
    btBoxShape _box;
    btTransform _placement;
};

float GroundRadius(const ColliderShape& shape) { return shape.radius + std::max(shape.halfSize.x, shape.halfSize.z); }

Vector3 SeparationFromBox(const Vector3& offset, float radius, const Vector3& halfSize) {
    const Vector3 outside = offset - glm::clamp(offset, -halfSize, halfSize);
    const float distance = glm::length(outside);
    // With a radius of 0.5 and the centre 0.3 outside, the push is 0.2 straight away from the
    // nearest point; beyond the radius it is zero.
    if (distance > tiny) return outside * (std::max(radius - distance, 0.0f) / distance);

    // The centre is inside, so it leaves through the nearer side. At x = 0.8 of a half size of 1,
    // with a radius of 0.5, that takes 0.7.
    const Vector3 depth = halfSize - glm::abs(offset) + radius;
    return depth.x < depth.z ? Axis::right * std::copysign(depth.x, offset.x)
                             : Axis::forward * std::copysign(depth.z, offset.z);
}

}  // namespace

Extent ColliderShape::extent() const {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Adds up how far each turned axis reaches along the world's axes. Half sizes of 1 turned by
    // 45 degrees about the vertical reach about 1.41 in x and z, before the radius.
    const Vector3 reach =
        glm::abs(axes[0]) * halfSize.x + glm::abs(axes[1]) * halfSize.y + glm::abs(axes[2]) * halfSize.z + radius;
    return {center - reach, center + reach};
}

std::optional<SurfaceHit> RayEntry(const ColliderShape& shape, const Vector3& origin, const Vector3& direction) {
    const Quaternion toLocal = glm::conjugate(shape.rotation);
    const Vector3 localOrigin = toLocal * (origin - shape.center);
    const Vector3 localDirection = toLocal * direction;
    const auto entry = shape.isBox() ? BoxEntry(shape.halfSize, localOrigin, localDirection)
                                     : CapsuleEntry(shape, localOrigin, localDirection);
    // An entry behind the origin means that the ray starts inside or beyond the shape. One within
    // touchDistance behind counts as a hit at distance 0.
    if (!entry || entry->distance < -touchDistance) return std::nullopt;
    return SurfaceHit{std::max(entry->distance, 0.0f), shape.rotation * entry->normal};
}

// Each round advances as far as is sure to be free, which between convex shapes closes in fast.
std::optional<float> FirstTouch(const ColliderShape& moved, const Vector3& move, const ColliderShape& other) {
    constexpr int maxRounds = 16;
    Core movedCore(moved);
    Core otherCore(other);
    otherCore.MoveTo({});

    float progress = 0;
    for (int round = 0; round < maxRounds; ++round) {
        // The given centre is where the move ends, so the part of the move still to come is taken
        // off. Places are relative to the other shape, which rests at zero.
        movedCore.MoveTo(moved.center - other.center - move * (1 - progress));
        const Vector3 gap = movedCore.GapTo(otherCore);
        const float clearance = glm::length(gap) - moved.radius - other.radius;
        if (clearance <= touchDistance) break;

        const float closing = glm::dot(move, Normalized(gap));
        // The rest of the move cannot close the gap. This also catches a move that is zero or
        // leads away, so the division below has a positive divisor.
        if (closing * (1 - progress) < clearance - touchDistance) return std::nullopt;
        // Two spheres of radius 0.5 whose centres start 10 apart have a clearance of 9; a head-on
        // move of 18 brings progress to 0.5, where they touch. The limit is needed because a move
        // may end within touchDistance, just short of closing the clearance.
        progress = std::min(progress + clearance / closing, 1.0f);
    }
    return progress;
}

Vector3 GroundSeparation(const ColliderShape& round, const ColliderShape& other) {
    const Vector3 offset = round.center - other.center;
    // Half heights of 1 and 0.5 with centres 1.2 apart in height share 0.3. Shapes that merely
    // stand on each other share next to nothing and are not pushed.
    const float sharedHeight = round.halfSize.y + round.radius + other.halfSize.y + other.radius - std::abs(offset.y);
    if (sharedHeight <= touchDistance) return {};

    if (other.isBox()) {
        const Vector3 local = Flattened(glm::conjugate(other.rotation) * offset);
        return Flattened(other.rotation * SeparationFromBox(local, GroundRadius(round), other.halfSize));
    }
    const float distance = glm::length(Flattened(offset));
    const float depth = std::max(GroundRadius(round) + GroundRadius(other) - distance, 0.0f);
    // Pushes the round shape away from the other; centres in line above each other give no
    // direction, so right is taken.
    return (distance > tiny ? Flattened(offset) / distance : Axis::right) * depth;
}

}  // namespace Corvane::Engine
