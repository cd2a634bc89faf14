#pragma once

#include <span>
#include <vector>

#include "engine/physics/collision_world.h"
#include "engine/scene/behaviour_list.h"

// Private to the physics folder.
namespace Corvane::Engine {

/// The part of a step that moves the bodies. Each goes in strides too short to pass through anything, and after each
/// stride is parted from other bodies and then from the walls, which therefore always have the last word.
class BodyMover {
public:
    explicit BodyMover(CollisionWorld& world) : _world(world) {}

    void Move(BehaviourList<Rigidbody>& bodies);

private:
    void Walk(Proxy& proxy, const Vector3& shift);
    void PartFromBodies(Proxy& proxy);
    void Slide(Proxy& proxy, const Vector3& offset);
    static Vector3 WayOut(const ColliderShape& shape, std::span<Proxy* const> walls);

    CollisionWorld& _world;
    std::vector<Proxy*> _neighbours;
};

}  // namespace Corvane::Engine
