/*
 * Turns a collider's settings and its object's transform into a world-space shape, and keeps the
 * collider in the physics world while it is enabled. The base class sets the place and rotation,
 * then Measure in the subclass adds the size. Nothing is cached, so each call to shape() sees the
 * transform as it is then.
 */
#include "engine/physics/collider.h"

#include "engine/assets/fields.h"
#include "engine/physics/collision_world.h"
#include "engine/physics/physics.h"

namespace Corvane::Engine {

void Collider::Fields(FieldList& fields) { fields.Add("center", center).Add("isTrigger", isTrigger); }

ColliderShape Collider::shape() const {
    ColliderShape shape{.center = transform().TransformPoint(center), .rotation = transform().rotation()};
    // The absolute value keeps a mirrored object, with a scale of -1, from getting a negative
    // size.
    Measure(glm::abs(transform().scale()), shape);
    return shape;
}

void Collider::OnEnable() { Physics::world().Add(*this); }

void Collider::OnDisable() { Physics::world().Remove(*this); }

void BoxCollider::Fields(FieldList& fields) {
    Collider::Fields(fields);
    fields.Add("size", size);
}

void BoxCollider::Validate(const ContentNode& node) const {
    node.Require(size.x > 0 && size.y > 0 && size.z > 0, "size", "must be positive");
}

void BoxCollider::Measure(const Vector3& scale, ColliderShape& shape) const { shape.halfSize = size * scale / 2.0f; }

void SphereCollider::Fields(FieldList& fields) {
    Collider::Fields(fields);
    fields.Add("radius", radius);
}

void SphereCollider::Validate(const ContentNode& node) const { node.Require(radius > 0, "radius", "must be positive"); }

void SphereCollider::Measure(const Vector3& scale, ColliderShape& shape) const {
    // A sphere cannot stretch: radius 0.5 under a scale of (1, 2, 1) becomes 1 all round.
    shape.radius = std::abs(radius) * std::max({scale.x, scale.y, scale.z});
}

void CapsuleCollider::Fields(FieldList& fields) {
    Collider::Fields(fields);
    fields.Add("radius", radius).Add("height", height);
}

void CapsuleCollider::Validate(const ContentNode& node) const {
    node.Require(radius > 0, "radius", "must be positive");
}

void CapsuleCollider::Measure(const Vector3& scale, ColliderShape& shape) const {
    shape.radius = std::abs(radius) * std::max(scale.x, scale.z);
    // Half the straight part between the round ends: height 2 with radius 0.5 leaves 0.5. A height
    // below twice the radius gives 0, which is a sphere.
    shape.halfSize.y = std::max(height * scale.y / 2 - shape.radius, 0.0f);
}

}  // namespace Corvane::Engine
