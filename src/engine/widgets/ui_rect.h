#pragma once

#include <optional>

#include "engine/core/enum_names.h"
#include "engine/core/event.h"
#include "engine/scene/behaviour.h"

namespace Corvane::Engine {

/// A point of a rectangle, from (0, 0) at the bottom left to (1, 1) at the top right.
/// Content gives the two numbers or a name such as "top-left", "right" or "center".
struct RectPoint {
    Vector2 value{0.5f};
};
void ReadValue(const ContentNode& node, RectPoint& point);

/// Distances from the four edges. Content gives one number, [sides, top and bottom] or [left, top, right, bottom].
struct Insets {
    /// Left and bottom.
    Vector2 min;
    /// Right and top.
    Vector2 max;

    Rect Shrink(const Rect& rect) const { return {rect.min + min, rect.max - max}; }
    Vector2 total() const { return min + max; }
};
void ReadValue(const ContentNode& node, Insets& insets);

/// The axes on which a rectangle takes the size of its text or its layout.
enum class Fit { None, Width, Height, Both };
constexpr auto EnumNames(Fit) { return std::array{"none", "width", "height", "both"}; }

/// The rectangle of an interface object, anchored in its parent's. Its pivot is the object's position: moving the
/// Transform moves the rectangle, and the rectangle moves the Transform when its anchor moves. Axis 0 is x, 1 is y.
class UIRect final : public Behaviour {
public:
    /// The object's rectangle. One without gets a rectangle that fills its parent's.
    static UIRect& Of(SceneObject& object);

    void Fields(FieldList& fields) override;

    /// In the object's own space, around the pivot.
    Rect bounds();
    Vector2 size();
    float width() { return size().x; }
    float height() { return size().y; }
    /// The pivot stays where it is.
    void setSize(Vector2 size);

    /// How much larger it is than the span between its anchors: its size, on an axis that does not stretch.
    void setExtraSize(Vector2 extra);

    /// The pivot's distance from its anchor.
    Vector2 anchoredPosition();
    void setAnchoredPosition(Vector2 position);

    /// The bottom left corner's distance from the lower anchor, and the top right corner's from the upper one.
    Vector2 minOffset();
    Vector2 maxOffset();
    void setMinOffset(Vector2 offset) { SetOffsets(offset, maxOffset()); }
    void setMaxOffset(Vector2 offset) { SetOffsets(minOffset(), offset); }

    /// Where a screen point falls on the rectangle's plane; nothing when it misses it or no canvas shows it.
    std::optional<Vector3> ScreenToWorld(Vector2 screenPoint);
    std::optional<Vector2> ScreenToLocal(Vector2 screenPoint);
    bool ContainsScreenPoint(Vector2 screenPoint);
    Vector2 screenCenter();
    /// The upright rectangle of the screen, in pixels, that its corners span.
    Rect screenBounds();

    /// Has the layout around it redone before the frame is drawn.
    void InvalidateLayout();
    /// Redoes the layout around and below it at once.
    void RebuildLayout();

    Event<> resized;

private:
    friend class StackLayout;
    friend class Widgets;

    Vector2 ToScreen(Vector2 localPoint);

    /// What the content says. It is read once; from then on the anchors and the Transform hold the truth.
    struct Design {
        RectPoint anchor;
        std::optional<Vector4> area;
        std::optional<Vector2> size;
        std::optional<float> width;
        std::optional<float> height;
        std::optional<Vector2> at;
        std::optional<RectPoint> pivot;
        Insets margin;
        Fit fit = Fit::None;
        float grow = 1;
        bool ignoreLayout = false;
    };

    void OnCreate() override { Place(); }
    void OnEnable() override { InvalidateLayout(); }
    void OnDisable() override;
    void OnParentChanged() override;

    void Place();
    void ApplyDesign(int axis, Vector2& position);
    void FindParent();
    Rect anchorBounds();
    void FollowParent();
    void Resize(Vector2 size);
    void MoveTo(Vector2 localPosition);
    void SetOffsets(Vector2 min, Vector2 max);
    void SetSize(int axis, float size);

    bool Fits(int axis) const;
    bool Stretches(int axis) const { return _anchors.min[axis] != _anchors.max[axis]; }
    bool isLaidOut() const;
    UIRect& layoutRoot();
    float ContentSize(int axis);
    void SolveAsRoot();
    void Solve(int axis);

    Design _design;
    Ref<UIRect> _parent;
    Rect _anchors;
    Vector2 _pivot;
    Vector2 _extraSize;
    Vector2 _size;
    /// The point of the parent's space that the anchored position counts from.
    Vector2 _origin;
    Vector2 _lastMovedTo;
    bool _isPlaced = false;
    bool _isQueued = false;
    bool _isSolving = false;
};

/// Base of the behaviours that live in a rectangle.
class Widget : public Behaviour {
public:
    UIRect& rect() const;

    /// The room that what it shows needs on an axis, if it has an opinion. Widths are settled before heights.
    virtual std::optional<float> PreferredSize(int /*axis*/) { return std::nullopt; }

protected:
    void OnCreate() override { rect(); }

private:
    mutable UIRect* _rect = nullptr;
};

}  // namespace Corvane::Engine
