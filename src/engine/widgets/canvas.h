#pragma once

#include <optional>

#include "engine/core/enum_names.h"
#include "engine/core/math.h"
#include "engine/render/surface.h"

namespace Corvane::Engine {

constexpr auto EnumNames(Surface::Space) { return std::array{"screen", "camera", "world"}; }

/// Draws the graphics on and below its object, parents first, and offers them to touches. A screen or camera canvas
/// sizes, scales and places itself to cover the screen; a screen canvas's world units are pixels.
class Canvas final : public Surface {
public:
    Space space = Space::Screen;
    /// Without one, a camera canvas acts as a screen canvas and a world canvas is touched through the main camera.
    Ref<Camera> camera;
    /// How far in front of its camera a camera canvas stands.
    float distance = 10;
    int order = 0;
    /// The canvas is at least this large on both axes, and exactly so on one.
    Vector2 referenceSize{1080, 1920};

    /// The nearest canvas on or above an object, or null.
    static Canvas* Showing(const SceneObject& object) { return object.FindInParents<Canvas>(); }

    void Fields(FieldList& fields) override;
    void Validate(const ContentNode& node) const override;

    Placement placement() const override;
    void Draw(DrawList& list) override;

    void setCamera(Camera* value);
    void FitToScreen();

    Vector2 WorldToScreen(const Vector3& point) const;
    /// Where a screen point falls on the plane through a transform's x and y axes.
    std::optional<Vector3> ScreenToPlane(Vector2 screenPoint, const Transform& plane) const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    const Camera* viewer() const;
};

}  // namespace Corvane::Engine
