#pragma once

#include "game_core/views/view_binding.h"

namespace Corvane {

/// Hands the view's rigid body to its entity.
class RigidbodyLink : public Behaviour, public IComponentLink {
public:
    void Link(GameEntity* entity) override;
};

/// Hands the view's transform to its entity.
class TransformLink : public Behaviour, public IComponentLink {
public:
    void Link(GameEntity* entity) override { entity->ReplaceTransform(&transform()); }
};

/// Moves its object to the entity's position, once a tick.
class PositionListener : public Behaviour, public IEventListener, public IPositionListener {
public:
    void RegisterEventListeners(GameEntity* entity) override { entity->AddPositionListener(this); }
    void UnregisterEventListeners(GameEntity* entity) override { entity->RemovePositionListener(this); }
    void OnPosition(GameEntity* entity, Vector3 value) override;
};

/// Places the rigid body of its object at the entity's position.
class RigidbodyPositionListener : public PositionListener {
public:
    void OnPosition(GameEntity* entity, Vector3 value) override;
};

/// Gives the rigid body of its object the entity's velocity.
class VelocityListener : public Behaviour, public IEventListener, public IVelocityListener {
public:
    void RegisterEventListeners(GameEntity* entity) override { entity->AddVelocityListener(this); }
    void UnregisterEventListeners(GameEntity* entity) override { entity->RemoveVelocityListener(this); }
    void OnVelocity(GameEntity* entity, Vector3 value) override;
};

/// Moves its object with the entity in every frame, unless a rigid body carries it.
class InterpolatedPositionListener : public Behaviour, public IEventListener, public IInterpolatedPositionListener {
public:
    void RegisterEventListeners(GameEntity* entity) override;
    void UnregisterEventListeners(GameEntity* entity) override { entity->RemoveInterpolatedPositionListener(this); }
    void OnInterpolatedPosition(GameEntity* entity, Vector3 value) override;
};

/// Turns its object with the entity in every frame.
class InterpolatedRotationListener : public Behaviour, public IEventListener, public IInterpolatedRotationListener {
public:
    void RegisterEventListeners(GameEntity* entity) override;
    void UnregisterEventListeners(GameEntity* entity) override { entity->RemoveInterpolatedRotationListener(this); }
    void OnInterpolatedRotation(GameEntity* entity, float value) override;
};

/// Keeps its object at the entity's shown position divided by the object's scale.
class InterpolatedPositionOffsetListener : public Behaviour, public IEventListener {
public:
    void RegisterEventListeners(GameEntity* entity) override { _entity = entity; }
    void UnregisterEventListeners(GameEntity* /*entity*/) override { _entity = nullptr; }

private:
    void OnUpdate() override;

    EntityRef _entity;
};

}  // namespace Corvane
