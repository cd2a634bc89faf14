#pragma once

#include <array>
#include <optional>

#include "engine/scene/behaviour.h"

namespace Corvane::Engine {

class RenderTexture;

/// The space that a projection sees, for telling what need not be drawn.
class Frustum {
public:
    explicit Frustum(const Matrix4& worldToClip);

    bool Touches(const Vector3& center, float radius) const;

private:
    std::array<Vector4, 6> _planes;
};

/// What a camera sees at this moment, worked out once for the many things that ask.
struct CameraSight {
    LayerMask layers;
    Frustum frustum;

    bool Sees(Layer layer, const Vector3& center, float radius) const {
        return layers.Has(layer) && frustum.Touches(center, radius);
    }
};

/// Looks along its object's forward axis and draws the objects of its layers.
///
/// Screen points are in pixels and viewport points from 0 to 1, both from the bottom left. The z of either is the
/// distance in front of the camera, negative behind it.
class Camera : public Behaviour {
public:
    static constexpr const char* mainTag = "MainCamera";

    bool isOrthographic = false;
    /// From the bottom of the picture to its top, in degrees.
    float fieldOfView = 60;
    /// Half the height that an orthographic camera sees.
    float orthographicSize = 5;
    /// On a screen narrower than this (width over height) the view grows taller instead of losing its sides.
    float minAspect = 0;
    float nearPlane = 0.3f;
    float farPlane = 200;
    LayerMask layers = LayerMask::All();
    /// Cameras draw from the lowest order to the highest.
    int order = 0;
    /// Without one it draws over what the earlier cameras drew.
    std::optional<Color> background;
    RenderTexture* target = nullptr;

    /// The running camera whose object is tagged "MainCamera", or null.
    // The check takes any function named main for the program's entry point.
    static Camera* main();  // NOLINT(bugprone-exception-escape)

    Vector2Int pixelSize() const;
    float aspect() const;
    /// Half the width and height of what is seen at a distance, in world units.
    Vector2 HalfExtentsAt(float distance) const;
    Matrix4 worldToClip() const;

    Vector3 WorldToViewport(const Vector3& point) const;
    Vector3 ViewportToWorld(const Vector3& point) const;
    Vector3 WorldToScreen(const Vector3& point) const;
    Vector3 ScreenToWorld(const Vector3& point) const;
    /// Where the line of sight through a screen point meets a plane; nothing when it does not.
    std::optional<Vector3> ScreenToPlane(Vector2 screenPoint, const Vector3& planePoint, const Vector3& normal) const;

    void Fields(FieldList& fields) override;
    void Validate(const ContentNode& node) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Corvane::Engine
