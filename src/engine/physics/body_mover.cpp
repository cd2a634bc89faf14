/*
 * Carries out the shifts that bodies ask for in a step. Each running body gets one solid proxy as
 * its footprint, and only footprints push each other. Move walks the bodies one by one, Walk
 * alternates Slide with PartFromBodies, and FollowBodies finally brings the other proxies along.
 * Searches in the world share one result vector, so a list that must outlive the next search is
 * copied.
 */
#include "engine/physics/body_mover.h"

#include <algorithm>

namespace Corvane::Engine {
namespace {

/// Overlaps smaller than this are left alone, so that resting bodies really rest.
constexpr float slack = 1e-4f;
// A body 1 wide has strides of 0.25 and so covers at most 125 units in a step; the rest of its
// shift is dropped.
constexpr int maxStrides = 500;
constexpr int maxWallPushes = 8;

float LongestStride(const Proxy& proxy) { return std::max((proxy.extent.max.x - proxy.extent.min.x) / 4, 0.05f); }

Vector3 Shortened(const Vector3& vector, float limit) {
    const float length = glm::length(vector);
    return length > limit ? vector * (limit / length) : vector;
}

}  // namespace

void BodyMover::Move(BehaviourList<Rigidbody>& bodies) {
    // The loop below reaches only bodies that have a solid proxy; the others would keep a pointer
    // from the last step.
    bodies.ForEach([](Rigidbody& body) { body._footprint = nullptr; });
    for (Proxy* proxy : _world.proxies()) {
        Rigidbody* body = proxy->body.get();
        if (!body || proxy->isTrigger) continue;
        if (!body->isRunning()) {
            body->_footprint = nullptr;
        } else if (!body->_footprint || proxy->serial < body->_footprint->serial) {
            // The lowest serial wins, so the choice does not depend on the order of the world's
            // list, which removals change.
            body->_footprint = proxy;
        }
    }

    bodies.ForEach([&](Rigidbody& body) {
        if (!body._shift) return;
        if (body._footprint) {
            Walk(*body._footprint, *body._shift);
        } else {
            body._position += *body._shift;
        }
    });
    _world.FollowBodies();
}

void BodyMover::Walk(Proxy& proxy, const Vector3& shift) {
    // Height changes in one go and without a look at walls; the strides are level.
    if (shift.y != 0) _world.Shift(proxy, {0, shift.y, 0});

    const float longest = LongestStride(proxy);
    const Vector3 way = Shortened(Flattened(shift), longest * maxStrides);
    // A way of 0.6 with strides of up to 0.25 gives 3 strides of 0.2. At least one is made, so a
    // body with a zero shift is still parted from others.
    const int strides = std::max(TruncateToInt(std::ceil(glm::length(way) / longest)), 1);
    for (int i = 0; i < strides; ++i) {
        Slide(proxy, way / static_cast<float>(strides));
        PartFromBodies(proxy);
    }
}

void BodyMover::PartFromBodies(Proxy& proxy) {
    _neighbours.clear();
    for (Proxy* other : _world.Near(proxy.extent, _world.LayersMeeting(proxy.layer), Triggers::Skip)) {
        if (other != &proxy && other->body && other->body->_footprint == other) _neighbours.push_back(other);
    }
    // Pushes depend on their order, so a fixed one keeps the outcome independent of how the grid
    // lists the proxies.
    std::ranges::sort(_neighbours, {}, &Proxy::serial);

    for (Proxy* other : _neighbours) {
        const Vector3 separation = GroundSeparation(proxy.shape, other->shape);
        if (SquaredLength(separation) < slack * slack) continue;
        if (other->body->_shift) {
            // The other yields in proportion to this body's mass: 3 against 1 moves it three
            // quarters of the way. One without a shift does not yield.
            const float share = proxy.body->mass / (proxy.body->mass + other->body->mass);
            Slide(*other, Shortened(-separation * share, LongestStride(*other)));
        }
        // Whatever the other could not give, with a wall at its back, falls to this one.
        Slide(proxy, Shortened(GroundSeparation(proxy.shape, other->shape), LongestStride(proxy)));
    }
}

void BodyMover::Slide(Proxy& proxy, const Vector3& offset) {
    // Callers limit the offset to one longest stride; the second leaves room for the pushes.
    std::vector<Proxy*>& walls =
        _world.Near(proxy.extent.Grown(2 * LongestStride(proxy)), _world.LayersMeeting(proxy.layer), Triggers::Skip);
    std::erase_if(walls, [](const Proxy* other) { return other->body; });
    std::ranges::sort(walls, {}, &Proxy::serial);

    ColliderShape shape = proxy.shape;
    Vector3 total = offset;
    Vector3 push;
    // The first pass tests the bare offset, the next ones up to eight pushes. The last push found
    // is not applied but measures how stuck the shape still is.
    for (int i = 0; i <= maxWallPushes; ++i) {
        total += push;
        shape.center = proxy.shape.center + total;
        push = WayOut(shape, walls);
        if (push == Vector3()) break;
    }
    // Still stuck, and deeper than before: it is trying a gap narrower than itself.
    const float depth = glm::length(push);
    // Returning drops the whole offset. A body that was already deeper in a wall may still move,
    // and so can work its way out.
    if (depth > touchDistance && depth > glm::length(WayOut(proxy.shape, walls))) return;
    if (SquaredLength(total) > 1e-12f) _world.Shift(proxy, total);
}

// The deepest wall first: at the seam of two boxes that is the face, and the corner beside it then no longer counts.
Vector3 BodyMover::WayOut(const ColliderShape& shape, std::span<Proxy* const> walls) {
    Vector3 deepest;
    for (const Proxy* wall : walls) {
        const Vector3 separation = GroundSeparation(shape, wall->shape);
        if (SquaredLength(separation) > std::max(SquaredLength(deepest), slack * slack)) deepest = separation;
    }
    return deepest;
}

}  // namespace Corvane::Engine
