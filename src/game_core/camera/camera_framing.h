#pragma once

#include <optional>
#include <utility>

#include "engine/core/curve.h"
#include "engine/scene/behaviour.h"
#include "entity_model/entities.h"

namespace Corvane::Engine {
class FramingFollow;
class VirtualCamera;
}  // namespace Corvane::Engine

namespace Corvane {

/// Widens or narrows the virtual camera of its object so that a rectangle of the ground around the followed point is
/// seen whole on a screen of any shape: a taller screen shows more above and below it, a wider one more at its sides.
/// During a run it also raises the followed point on taller screens, whose top would otherwise look far past the
/// room into the void; the menu keeps the point where its panels leave the room in sight.
class CameraFramingBehaviour : public Behaviour {
public:
    /// Across the screen, centred on the followed point.
    float width = 20;
    /// Along the ground, up the screen from the followed point and down it.
    float ahead = 10;
    float behind = 5;
    /// During a run, where the followed point stands from the top, by the screen's width over its height. Without
    /// keys, and outside a run, the FramingFollow's own place holds.
    Curve screenYInPlay;

    void Inject(Container& container) override;
    void Fields(FieldList& fields) override;

private:
    struct Fit {
        float aspect = 0;
        float distance = 0;
        Vector2 screenPoint;
        Vector3 rectangle;
        Quaternion rotation;
        bool operator==(const Fit&) const = default;
    };

    void OnCreate() override;
    // After the updates that set the distance and the rotation, before the rig places the camera.
    void OnLateUpdate() override;

    /// The tangent of half the vertical field of view that just holds the rectangle, for a camera at that distance
    /// from the followed point, turned that way and keeping the point at that place on a screen of that width over
    /// height.
    float FittingHalfTangent(const Quaternion& rotation, float distance, Vector2 screenPoint, float aspect) const;

    /// Gives the FramingFollow its place for the run or the menu when the game enters one or the screen changes
    /// shape, so that a place set by hand holds until then.
    void PlaceFollowedPoint(float aspect);

    Contexts* _contexts = nullptr;
    Ref<VirtualCamera> _camera;
    Ref<FramingFollow> _framing;
    float _menuScreenY = 0;
    std::optional<std::pair<bool, float>> _placedFor;
    /// What the field of view was last fitted to; a field of view set by hand holds until one of these changes.
    Fit _fittedTo;
};

}  // namespace Corvane
