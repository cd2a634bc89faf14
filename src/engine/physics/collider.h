#pragma once

#include "engine/physics/shape.h"
#include "engine/scene/behaviour.h"

namespace Corvane::Engine {

class Collider;

/// For behaviours on the object of a collider. Both sides of a contact hear of it, inside Physics::Step, when at
/// least one of them is a trigger and their layers meet.
class IContactListener {
public:
    virtual ~IContactListener() = default;

    virtual void OnContactBegin(Collider& other) = 0;
    /// Also when the other was disabled, or destroyed, in which case it is null.
    virtual void OnContactEnd(Collider* /*other*/) {}
};

/// A shape on its object's layer that follows the object's place, rotation and scale, as seen at each physics step.
/// A solid one is a wall, unless it is on or below a Rigidbody; a trigger only reports contacts.
class Collider : public Behaviour {
public:
    Vector3 center;
    bool isTrigger = false;

    void Fields(FieldList& fields) override;

    /// Its form where its transform is now.
    ColliderShape shape() const;

protected:
    /// Sets the half size and the radius.
    virtual void Measure(const Vector3& scale, ColliderShape& shape) const = 0;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class CollisionWorld;

    int _proxyIndex = -1;
};

class BoxCollider : public Collider {
public:
    Vector3 size{1};

    void Fields(FieldList& fields) override;
    void Validate(const ContentNode& node) const override;

private:
    void Measure(const Vector3& scale, ColliderShape& shape) const override;
};

/// Also serves as a circle on the ground plane. It grows with the largest component of the scale.
class SphereCollider : public Collider {
public:
    float radius = 0.5f;

    void Fields(FieldList& fields) override;
    void Validate(const ContentNode& node) const override;

private:
    void Measure(const Vector3& scale, ColliderShape& shape) const override;
};

/// Stands along its object's y axis. The height includes both round ends.
class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    float height = 2;

    void Fields(FieldList& fields) override;
    void Validate(const ContentNode& node) const override;

private:
    void Measure(const Vector3& scale, ColliderShape& shape) const override;
};

}  // namespace Corvane::Engine
