#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/service.h"
#include "engine/scene/behaviour_list.h"
#include "engine/scene/layers.h"

namespace Corvane::Engine {

class Collider;
class CollisionWorld;
class Rigidbody;

struct RayHit {
    Collider* collider = nullptr;
    Vector3 point;
    Vector3 normal;
    float distance = 0;
};

/// Bodies, triggers and rays. Nothing moves or touches until the game takes a step.
///
/// Queries see triggers too. They see each collider where the last step left it, but for those that were enabled
/// or whose body was placed since.
class Physics : public Service<Physics> {
public:
    static constexpr LayerMask defaultRayLayers = LayerMask::All().Without(Layer::IgnoreRaycast());

    Physics();
    ~Physics();

    /// Moves the bodies, then raises the contacts, in the order in which they came about. A trigger touches all that
    /// it has passed since the last step, unless it was enabled in between.
    static void Step(float seconds);

    static void SetLayersMeet(Layer a, Layer b, bool doMeet);

    /// The closest hit. The direction need not be a unit vector. A ray does not hit a collider that it starts inside,
    /// but does hit one that it ends on.
    static std::optional<RayHit> CastRay(const Vector3& origin, const Vector3& direction, float maxDistance,
                                         LayerMask layers = defaultRayLayers);
    /// Every hit, closest first, in a list that lasts until the next ray.
    static const std::vector<RayHit>& CastRayAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                                 LayerMask layers = defaultRayLayers);
    /// The closest collider that a sphere touches on its way along a line, with the sphere's centre at that moment as
    /// the point; the normal is left zero. Unlike a ray, a sphere touches a collider that it starts in, at once.
    static std::optional<RayHit> CastSphere(const Vector3& origin, float radius, const Vector3& direction,
                                            float maxDistance, LayerMask layers = defaultRayLayers);
    static bool TouchesSphere(const Vector3& center, float radius, LayerMask layers);
    /// The time spent in steps and queries since the start, for profiling.
    static double busySeconds() { return current()._busySeconds; }

    /// Takes the LayerMatrix from the content, once that is loaded.
    void ApplyLayerMatrix();
    /// Puts the bodies' transforms between their last two steps, taking a step to be due every fixed step of real
    /// time. It runs after the frame's updates, so whatever follows a body does so in its late update.
    void ShowBodies();

private:
    friend Collider;
    friend Rigidbody;
    struct Parts;

    static CollisionWorld& world();

    std::unique_ptr<Parts> _parts;
    BehaviourList<Rigidbody> _bodies;
    std::vector<RayHit> _hits;
    float _timeSinceStep = 0;
    double _busySeconds = 0;
};

}  // namespace Corvane::Engine
