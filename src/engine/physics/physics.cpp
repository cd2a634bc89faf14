/*
 * Runs the physics step, answers rays and sphere queries, and shows the bodies between steps. A
 * step first settles what shift each body wants, then has the world read the shapes, moves the
 * bodies and lastly raises the contacts, each stage using what the one before it left. Queries
 * have the world take in late changes, gather the nearby proxies and test their shapes exactly.
 * Steps and casts add their time to one sum, and the ray casts share one list of hits, which the
 * next ray overwrites.
 */
#include "engine/physics/physics.h"

#include <algorithm>
#include <chrono>

#include "engine/assets/asset_library.h"
#include "engine/core/time.h"
#include "engine/physics/body_mover.h"
#include "engine/physics/contacts.h"
#include "engine/physics/layer_matrix.h"

namespace Corvane::Engine {
namespace {

constexpr float longestRay = 1e6f;

/// Adds the time of its scope to a sum.
class BusyTimer {
public:
    explicit BusyTimer(double& sum) : _sum(sum), _start(std::chrono::steady_clock::now()) {}
    ~BusyTimer() { _sum += std::chrono::duration<double>(std::chrono::steady_clock::now() - _start).count(); }

private:
    double& _sum;
    std::chrono::steady_clock::time_point _start;
};

}  // namespace

struct Physics::Parts {
    // The mover and the contacts are built with a reference to the world, so it must be declared
    // before them.
    CollisionWorld world;
    BodyMover mover{world};
    Contacts contacts{world};
};

Physics::Physics() : _parts(std::make_unique<Parts>()), _bodies(&Rigidbody::_bodyIndex) {}
Physics::~Physics() = default;

void Physics::ApplyLayerMatrix() {
    const auto* matrix = AssetLibrary::Find<LayerMatrix>(LayerMatrix::assetName);
    if (!matrix) return;
    // Layers meet by default, so all are parted first and the listed pairs then joined.
    world().SeparateAllLayers();
    for (const auto& [name, others] : matrix->meets) {
        for (Layer other; other.index < Layer::limit; ++other.index) {
            if (others.Has(other)) SetLayersMeet(Layer::Named(name), other, true);
        }
    }
}

CollisionWorld& Physics::world() { return current()._parts->world; }

void Physics::Step(float seconds) {
    Physics& physics = current();
    const BusyTimer timer(physics._busySeconds);
    // Takes one step off the clock that ShowBodies advances. With steps of 0.02 s, a clock at
    // 0.015 falls to -0.005, and a frame of 0.01 s brings it to 0.005, so bodies are shown a
    // quarter of the way.
    physics._timeSinceStep -= Time::fixedDeltaTime();
    physics._bodies.ForEach([&](Rigidbody& body) { body.BeginStep(seconds); });
    world().BeginStep();
    physics._parts->mover.Move(physics._bodies);
    physics._parts->contacts.Update();
}

void Physics::SetLayersMeet(Layer a, Layer b, bool doMeet) { world().SetLayersMeet(a, b, doMeet); }

std::optional<RayHit> Physics::CastRay(const Vector3& origin, const Vector3& direction, float maxDistance,
                                       LayerMask layers) {
    const std::vector<RayHit>& hits = CastRayAll(origin, direction, maxDistance, layers);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

const std::vector<RayHit>& Physics::CastRayAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                               LayerMask layers) {
    const BusyTimer timer(current()._busySeconds);
    std::vector<RayHit>& hits = current()._hits;
    hits.clear();
    const Vector3 unit = direction / glm::length(direction);
    // A direction of zero length divides to NaN, which the sum carries into this check. The
    // negated comparison also turns away a distance that is NaN.
    if (!IsFinite(origin + unit) || !(maxDistance >= 0)) return hits;

    CollisionWorld& colliders = world();
    colliders.PrepareForQuery();
    // The cap keeps the end finite when the distance is infinite, and the added touchDistance lets
    // a ray hit a surface that it just reaches.
    const float length = std::min(maxDistance, longestRay) + touchDistance;
    const Vector3 end = origin + unit * length;
    for (const Proxy* proxy : colliders.NearSegment(origin, end, layers)) {
        const auto entry = RayEntry(proxy->shape, origin, unit);
        if (!entry || entry->distance > length) continue;
        hits.push_back({proxy->collider, origin + unit * entry->distance, entry->normal, entry->distance});
    }
    // Equal distances go by serial, since the search returns its proxies in no particular order.
    std::ranges::sort(hits, {},
                      [&](const RayHit& hit) { return std::pair(hit.distance, colliders.SerialOf(*hit.collider)); });
    return hits;
}

std::optional<RayHit> Physics::CastSphere(const Vector3& origin, float radius, const Vector3& direction,
                                          float maxDistance, LayerMask layers) {
    const BusyTimer timer(current()._busySeconds);
    const Vector3 unit = direction / glm::length(direction);
    if (!IsFinite(origin + unit + radius) || !(maxDistance >= 0)) return std::nullopt;

    CollisionWorld& colliders = world();
    colliders.PrepareForQuery();
    const float length = std::min(maxDistance, longestRay);
    const Vector3 move = unit * length;
    // FirstTouch takes a shape where its move ends, hence the sphere at the far end.
    const ColliderShape sphere{.center = origin + move, .radius = radius};
    std::optional<RayHit> closest;
    std::uint64_t closestSerial = 0;
    for (const Proxy* proxy : colliders.NearSegment(origin, sphere.center, layers, radius)) {
        const std::optional<float> touch = FirstTouch(sphere, move, proxy->shape);
        if (!touch) continue;
        // The touch is a fraction of the move: 0.25 over a length of 8 is a distance of 2.
        const float distance = *touch * length;
        if (closest && std::pair(closest->distance, closestSerial) < std::pair(distance, proxy->serial)) continue;
        closest = RayHit{.collider = proxy->collider, .point = origin + unit * distance, .distance = distance};
        closestSerial = proxy->serial;
    }
    return closest;
}

bool Physics::TouchesSphere(const Vector3& center, float radius, LayerMask layers) {
    const BusyTimer timer(current()._busySeconds);
    if (!IsFinite(center + radius)) return false;
    world().PrepareForQuery();
    const ColliderShape sphere{.center = center, .radius = radius};
    return std::ranges::any_of(world().Near(sphere.extent(), layers),
                               [&](const Proxy* proxy) { return FirstTouch(sphere, {}, proxy->shape).has_value(); });
}

void Physics::ShowBodies() {
    // The clamp brings this clock into phase with the game's ticks after a pause or a stall.
    _timeSinceStep = std::clamp(_timeSinceStep + Time::unscaledDeltaTime(), 0.0f, Time::fixedDeltaTime());
    _bodies.ForEach([&](Rigidbody& body) {
        // A transform that the game has moved must be taken in first, or Show would write the old
        // place over it.
        body.FollowTransform();
        body.Show(_timeSinceStep / Time::fixedDeltaTime());
    });
}

}  // namespace Corvane::Engine
