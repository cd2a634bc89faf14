#pragma once

#include <optional>

#include "engine/scene/behaviour.h"

namespace Corvane::Engine {

struct Proxy;

/// An upright body that slides along walls and pushes other bodies, with the first solid collider on or below its
/// object. It has no gravity, and physics changes neither its height nor its rotation.
///
/// Its transform shows it between its last two steps; position() is where it really is. Moving the transform
/// places the body there, and that holds over a MoveTo for the same step.
class alignas(64) Rigidbody : public Behaviour {
public:
    /// Of two bodies that meet, the lighter gives way more.
    float mass = 1;

    void Fields(FieldList& fields) override;
    void Validate(const ContentNode& node) const override;

    Vector3 position() const;
    /// Puts it there at once, whatever is there or on the way.
    void Place(const Vector3& position);
    /// Has the next step take it there, as far as walls and bodies allow.
    void MoveTo(const Vector3& target) { _target = target; }

    /// Moves it in every step for which it was neither placed nor given a target.
    const Vector3& velocity() const { return _velocity; }
    void setVelocity(const Vector3& velocity) { _velocity = velocity; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class BodyMover;
    friend class CollisionWorld;
    friend class Physics;

    bool wasTransformMoved() const { return transform().localPosition() != _shownLocalPosition; }
    void FollowTransform();
    void BeginStep(float seconds);
    void Show(float progress);

    // Every step and every frame walk all bodies. These come first: the flags share the first cache line with the
    // behaviour's own fields and the places fill the second, so that most walks read two lines of a body.
    bool _wasPlaced = false;
    bool _wasCarried = false;
    bool _isNew = true;
    Vector3 _position;
    Vector3 _previousPosition;
    Vector3 _shownLocalPosition;
    std::optional<Vector3> _target;
    /// Its place in the physics' list of bodies.
    int _bodyIndex = -1;
    /// For the running step: the shift that it wants, nothing when it was placed and stays, and its solid collider.
    std::optional<Vector3> _shift;
    Vector3 _velocity;
    Proxy* _footprint = nullptr;
    /// The world's records of its colliders.
    std::vector<Proxy*> _proxies;
};

}  // namespace Corvane::Engine
