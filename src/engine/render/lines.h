#pragma once

#include <span>
#include <vector>

#include "engine/core/curve.h"
#include "engine/core/event.h"
#include "engine/render/gradient.h"
#include "engine/render/renderer.h"

namespace Corvane::Engine {

struct CameraSight;

/// What lines and trails share: a band through points in the world. A sprite's x runs along it; without one it has
/// soft edges.
class RibbonRenderer : public Renderer {
public:
    const Texture* sprite = nullptr;
    float width = 0.2f;
    /// Multiplies the width, from the first point to the last.
    Curve widthCurve = Curve::Constant(1);
    float additive = 0;
    /// Lies level instead of turning toward the camera.
    bool isOnGround = false;
    /// The sprite repeats after this many world units; 0 stretches it over the whole band.
    float tileLength = 0;

    void Fields(FieldList& fields) override;
    void Validate(const ContentNode& node) const override;

protected:
    void DrawRibbon(DrawList& list, const Viewpoint& viewpoint, std::span<const Vector3> points,
                    const Gradient& colors) const;
};

/// A line through given points.
class LineRenderer : public RibbonRenderer {
public:
    std::vector<Vector3> points{Vector3(0), Vector3(0)};
    /// Whether the points are in its object's space instead of the world's.
    bool isLocal = false;
    Color startColor;
    Color endColor;

    /// Adds points when there are too few.
    void SetPoint(int index, const Vector3& point);

    bool hasFlatGeometry() const override { return points.size() > 1; }
    void Draw(DrawList& list, const Viewpoint& viewpoint) const override;
    void Fields(FieldList& fields) override;
};

/// A band that follows its object and fades away behind it. Disabling it clears it.
class TrailRenderer : public RibbonRenderer {
    struct Mark {
        Vector3 position;
        double time = 0;
    };

public:
    /// How long a point stays, in seconds.
    float time = 0.25f;
    float minDistance = 0.15f;
    bool isEmitting = true;

private:
    // Advancing every trail in each frame reads these and those above, which share a cache line.
    /// Oldest first. A trail holds a few marks; a pooled one keeps its room for the next shot.
    std::vector<Mark> _marks;
    bool _isVisible = false;

public:
    /// From the object back to the tail.
    Gradient color{{{0, {}}, {1, {1, 1, 1, 0}}}};

    /// Raised when its object comes into a camera's view, whether or not frames are drawn.
    Event<> becameVisible;

    void Clear() { _marks.clear(); }
    /// Follows its object, once a frame, and tells whether the cameras now see it.
    void Advance(std::span<const CameraSight> sights);

    bool hasFlatGeometry() const override { return !_marks.empty(); }
    void Draw(DrawList& list, const Viewpoint& viewpoint) const override;
    void Fields(FieldList& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Corvane::Engine
