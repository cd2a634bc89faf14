/*
 * Works out where interface rectangles lie from their parents' rectangles, and carries changes
 * down to children and up to layouts. Place turns the design into anchors, pivot, origin and extra
 * size once, and the public methods that need these call it first, so a rectangle can be used at
 * any point of its object's creation. Later a new size goes down through Resize and FollowParent,
 * while InvalidateLayout climbs to the outermost layout and queues it with Widgets. The pivot's
 * position lives in the Transform, and _origin is the point it is measured from.
 */
#include "engine/widgets/ui_rect.h"

#include "engine/assets/fields.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/layouts.h"
#include "engine/widgets/widgets.h"

namespace Corvane::Engine {

void ReadValue(const ContentNode& node, RectPoint& point) {
    if (!node.isText()) return ReadValue(node, point.value);
    static constexpr std::array names{"bottom-left", "bottom",   "bottom-right", "left",     "center",
                                      "right",       "top-left", "top",          "top-right"};
    const int index = node.AsChoice(names);
    // The names run in rows of three from the bottom: "right" has index 5, so column 2 and row 1,
    // which gives (1, 0.5).
    point.value = Vector2(index % 3, index / 3) * 0.5f;
}

void ReadValue(const ContentNode& node, Insets& insets) {
    if (node.isList() && node.Elements().size() == 2) {
        ReadValue(node, insets.min);
        insets.max = insets.min;
        return;
    }
    Vector4 edges;
    ReadValue(node, edges);
    // The edges [1, 2, 3, 4] give min (1, 4) and max (3, 2), as min holds left and bottom.
    insets = {{edges[0], edges[3]}, {edges[2], edges[1]}};
}

UIRect& UIRect::Of(SceneObject& object) {
    UIRect* rect = object.Find<UIRect>();
    if (!rect) rect = &object.Add<UIRect>();
    rect->Place();
    return *rect;
}

void UIRect::Fields(FieldList& fields) {
    fields.Add("anchor", _design.anchor)
        .Add("area", _design.area)
        .Add("size", _design.size)
        .Add("width", _design.width)
        .Add("height", _design.height)
        .Add("at", _design.at)
        .Add("pivot", _design.pivot)
        .Add("margin", _design.margin)
        .Add("fit", _design.fit)
        .Add("grow", _design.grow)
        .Add("ignoreLayout", _design.ignoreLayout);
}

Rect UIRect::bounds() {
    Place();
    // A size of (100, 40) with the pivot at (0.5, 1) gives a rectangle from (-50, -40) to (50, 0).
    return {-_pivot * _size, (1.0f - _pivot) * _size};
}

Vector2 UIRect::size() {
    Place();
    return _size;
}

void UIRect::setSize(Vector2 size) {
    Place();
    // Storing the difference keeps a stretched axis stretching. A size of 150 over anchors 200
    // apart stores -50, and when the parent widens them to 300 the size becomes 250.
    _extraSize = size - anchorBounds().size();
    Resize(size);
}

void UIRect::setExtraSize(Vector2 extra) {
    Place();
    _extraSize = extra;
    Resize(anchorBounds().size() + extra);
}

Vector2 UIRect::anchoredPosition() {
    Place();
    return Vector2(transform().localPosition()) - _origin;
}

void UIRect::setAnchoredPosition(Vector2 position) {
    Place();
    MoveTo(_origin + position);
}

Vector2 UIRect::minOffset() {
    const Vector2 position = anchoredPosition();
    // The span between the anchors cancels out here, since _origin already contains the pivot's
    // share of it. What is left is the pivot's share of the extra size.
    return position - _pivot * _extraSize;
}

Vector2 UIRect::maxOffset() {
    const Vector2 position = anchoredPosition();
    return position + (1.0f - _pivot) * _extraSize;
}

std::optional<Vector3> UIRect::ScreenToWorld(Vector2 screenPoint) {
    Place();
    Canvas* canvas = Canvas::Showing(object());
    return canvas ? canvas->ScreenToPlane(screenPoint, transform()) : std::nullopt;
}

std::optional<Vector2> UIRect::ScreenToLocal(Vector2 screenPoint) {
    const std::optional<Vector3> point = ScreenToWorld(screenPoint);
    // A flattened object has no inverse transform to take the point back with.
    if (!point || transform().scale().x == 0 || transform().scale().y == 0) return std::nullopt;
    return Vector2(transform().InverseTransformPoint(*point));
}

bool UIRect::ContainsScreenPoint(Vector2 screenPoint) {
    const std::optional<Vector2> point = ScreenToLocal(screenPoint);
    return point && bounds().Contains(*point);
}

Vector2 UIRect::screenCenter() { return ToScreen(bounds().center()); }

Rect UIRect::screenBounds() {
    const Vector2 corner = ToScreen(bounds().min), opposite = ToScreen(bounds().max);
    return {glm::min(corner, opposite), glm::max(corner, opposite)};
}

Vector2 UIRect::ToScreen(Vector2 localPoint) {
    const Vector3 point = transform().TransformPoint({localPoint, 0});
    Canvas* canvas = Canvas::Showing(object());
    return canvas ? canvas->WorldToScreen(point) : Vector2(point);
}

void UIRect::InvalidateLayout() {
    if (!_isPlaced || !object().isActiveInScene()) return;
    UIRect& root = layoutRoot();
    // Solving resizes rectangles, and Resize comes back here. Without the second check a root
    // would queue itself again while it is being solved.
    if (root._isQueued || root._isSolving) return;
    if (root._design.fit == Fit::None && !StackLayout::On(root)) return;
    root._isQueued = true;
    Widgets::QueueLayout(root);
}

void UIRect::RebuildLayout() {
    Place();
    layoutRoot().SolveAsRoot();
    // Solving this root may have queued others, which are settled here too.
    Widgets::UpdateLayouts();
}

void UIRect::SolveAsRoot() {
    if (_isSolving) return;
    _isSolving = true;
    // Widths come first because a height can depend on them, as that of wrapped text does.
    Solve(0);
    Solve(1);
    _isSolving = false;
    // This also cancels an entry that still waits in the queue, as UpdateLayouts passes over
    // rectangles whose flag is down.
    _isQueued = false;
}

void UIRect::OnDisable() {
    // The parent makes the request, since InvalidateLayout drops it for an object that is not
    // active in the scene.
    if (isLaidOut()) _parent->InvalidateLayout();
}

void UIRect::OnParentChanged() {
    if (!_isPlaced) return;
    const Ref<UIRect> previous = _parent;
    FindParent();
    if (_parent == previous) return;

    // A rectangle that was placed through its Transform stays there; any other keeps its anchored position.
    const Vector2 position = transform().localPosition();
    // _lastMovedTo is the position this class wrote last, so a difference means that the Transform
    // was moved directly. This must be settled before FollowParent, which changes both.
    const bool wasMoved = position != _lastMovedTo;
    FollowParent();
    if (wasMoved) transform().setLocalPosition({position, transform().localPosition().z});
    InvalidateLayout();
}

void UIRect::Place() {
    if (_isPlaced) return;
    FindParent();
    // Placing the parent places its children.
    if (_isPlaced) return;
    // Raised before the children are placed: they reach this rectangle through Of, which would
    // otherwise place it again without end.
    _isPlaced = true;

    Vector2 position = _design.at.value_or(Vector2(0));
    ApplyDesign(0, position);
    ApplyDesign(1, position);
    const Rect anchors = anchorBounds();
    _origin = anchors.min + anchors.size() * _pivot;
    _size = anchors.size() + _extraSize;
    // With neither a parent nor a given position, the object stays where its Transform has it.
    MoveTo(_parent || _design.at ? _origin + position : Vector2(transform().localPosition()));

    if (Canvas* canvas = object().Find<Canvas>()) canvas->FitToScreen();
    object().ForEachInChildren<UIRect>([](UIRect& rect) { rect.Place(); });
}

void UIRect::ApplyDesign(int axis, Vector2& position) {
    std::optional<float> size = axis == 0 ? _design.width : _design.height;
    if (!size && _design.size) size = (*_design.size)[axis];
    // A fitted axis starts at 0 and gets its size when the layout is solved. An axis that still
    // has no size stretches between its anchors.
    if (!size && Fits(axis)) size = 0;

    const float anchor = _design.anchor.value[axis];
    const float from = _design.area ? (*_design.area)[axis] : 0;
    const float to = _design.area ? (*_design.area)[axis + 2] : 1;
    const float before = _design.margin.min[axis];
    const float after = _design.margin.max[axis];
    // A fitted axis takes its anchor as the pivot, so it grows away from the edge it is anchored
    // to.
    _pivot[axis] = _design.pivot ? _design.pivot->value[axis] : Fits(axis) ? anchor : 0.5f;

    if (size) {
        _anchors.min[axis] = _anchors.max[axis] = Lerp(from, to, anchor);
        _extraSize[axis] = *size;
        // For anchor 1, a size of 100, a pivot of 0.5 and a margin of 10 after it, this adds -10 -
        // 50 = -60. The far edge then lies at -60 + 50 = -10, just the margin away.
        position[axis] += Lerp(before, -after, anchor) + (_pivot[axis] - anchor) * *size;
    } else {
        _anchors.min[axis] = from;
        _anchors.max[axis] = to;
        // Margins of 10 and 20 over a span of 200 give an extra size of -30 and so a size of 170.
        _extraSize[axis] = -before - after;
        position[axis] += Lerp(before, -after, _pivot[axis]);
    }
}

void UIRect::FindParent() {
    SceneObject* parent = object().parent();
    const bool isInside = parent && (parent->FindInParents<UIRect>() || parent->FindInParents<Canvas>());
    // An object with its own canvas starts a new tree. A plain parent between this object and a
    // rectangle or canvas further up is given a rectangle by Of.
    _parent = isInside && !object().Find<Canvas>() ? &Of(*parent) : nullptr;
}

Rect UIRect::anchorBounds() {
    if (!_parent) return {};
    const Rect parent = _parent->bounds();
    return {parent.min + parent.size() * _anchors.min, parent.min + parent.size() * _anchors.max};
}

void UIRect::FollowParent() {
    const Rect anchors = anchorBounds();
    // How far the anchor point has moved. Adding it to all three positions keeps the anchored
    // position, and also the difference by which OnParentChanged spots a direct move.
    const Vector2 shift = anchors.min + anchors.size() * _pivot - _origin;
    _origin += shift;
    _lastMovedTo += shift;
    transform().setLocalPosition(transform().localPosition() + Vector3(shift, 0));
    Resize(anchors.size() + _extraSize);
}

void UIRect::Resize(Vector2 size) {
    // Sizes that went through the anchors come back with rounding errors, which are no change.
    if (SquaredLength(size - _size) < 1e-6f) return;
    // Set before the loop, because the children read it through bounds(). Listeners come last and
    // so find the placed children already up to date.
    _size = size;
    for (SceneObject* child : object().children()) {
        UIRect* rect = child->Find<UIRect>();
        if (rect && rect->_isPlaced) rect->FollowParent();
    }
    InvalidateLayout();
    resized.Raise();
}

void UIRect::MoveTo(Vector2 localPosition) {
    _lastMovedTo = localPosition;
    transform().setLocalPosition({localPosition, transform().localPosition().z});
}

void UIRect::SetOffsets(Vector2 min, Vector2 max) {
    // The reverse of minOffset and maxOffset: the pivot lies at its share of the way between the
    // two offsets.
    setAnchoredPosition(min + (max - min) * _pivot);
    setExtraSize(max - min);
}

void UIRect::SetSize(int axis, float size) {
    Vector2 both = _size;
    both[axis] = size;
    setSize(both);
}

bool UIRect::Fits(int axis) const {
    return _design.fit == Fit::Both || _design.fit == (axis == 0 ? Fit::Width : Fit::Height);
}

bool UIRect::isLaidOut() const { return !_design.ignoreLayout && _parent && StackLayout::On(*_parent); }

// Climbs until it meets a rectangle that no layout arranges.
UIRect& UIRect::layoutRoot() { return isLaidOut() ? _parent->layoutRoot() : *this; }

float UIRect::ContentSize(int axis) {
    float size = 0;
    for (const auto& behaviour : object().behaviours()) {
        auto* widget = dynamic_cast<Widget*>(behaviour.get());
        // The largest wish wins: 80 and 120 give 120, and no wish at all gives 0.
        if (widget && widget->isEnabled()) size = std::max(size, widget->PreferredSize(axis).value_or(0));
    }
    return size;
}

void UIRect::Solve(int axis) {
    // Inside a layout the size is left to that layout. Otherwise it is set before Arrange, which
    // can then work with it.
    if (Fits(axis) && !isLaidOut()) SetSize(axis, ContentSize(axis));
    if (StackLayout* layout = StackLayout::On(*this)) layout->Arrange(axis);
}

UIRect& Widget::rect() const {
    if (!_rect) _rect = &UIRect::Of(object());
    return *_rect;
}

}  // namespace Corvane::Engine
