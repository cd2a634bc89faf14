/*
 * Draws a canvas's object tree and fits the canvas to what its viewer sees. Draw walks the tree
 * depth first, handing tint and clip down, and compares rectangles in the canvas's own space, so a
 * turned or scaled canvas clips along its own axes. FitToScreen derives scale, pose and size from
 * the camera or, without one, from the screen in pixels. Both drawing order and touch conversion
 * depend on the space, and viewer decides which camera counts.
 */
#include "engine/widgets/canvas.h"

#include "engine/assets/fields.h"
#include "engine/host/device.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/widgets.h"

namespace Corvane::Engine {
namespace {

/// What an object hands down to those below it while they are drawn.
struct Inherited {
    Color tint;
    /// In the canvas's space.
    std::optional<Rect> clip;
};

/// The rectangle's bounding box in the canvas's space.
Rect BoundsOnCanvas(UIRect& rect, const Matrix4& toCanvas) {
    const Rect bounds = rect.bounds();
    const Matrix4 matrix = toCanvas * rect.transform().matrix();
    const Vector2 center = matrix * Vector4(bounds.center(), 0, 1);
    // Sums how far each side reaches along the canvas's axes. A 100 by 40 rectangle turned by 90
    // degrees gets half extents of 20 and 50.
    const Vector2 half =
        (glm::abs(Vector2(matrix[0])) * bounds.size().x + glm::abs(Vector2(matrix[1])) * bounds.size().y) / 2.0f;
    return {center - half, center + half};
}

// Rectangles that lie apart give a negative size, which DrawTree tests for: 0 to 10 and 20 to 30
// give 20 to 10.
Rect Intersection(const Rect& a, const Rect& b) { return {glm::max(a.min, b.min), glm::min(a.max, b.max)}; }

// Inherited is passed by value, so what an object changes reaches its own graphics and its
// children but not its siblings.
void DrawTree(SceneObject& object, Inherited inherited, const Matrix4& toCanvas, DrawList& list) {
    if (const auto* group = object.Find<CanvasGroup>()) inherited.tint.a *= Clamp01(group->alpha);
    // Leaves out the whole branch, children included.
    if (inherited.tint.a <= 0) return;
    if (const auto* control = object.Find<Control>(); control && !control->interactable) {
        // Tints multiply: a disabled control inside another, both at 0.6, is drawn at 0.36.
        inherited.tint = inherited.tint * control->disabledTint;
    }
    if (const auto* clip = object.Find<Clip>(); clip && clip->isEnabled()) {
        const Rect bounds = BoundsOnCanvas(clip->rect(), toCanvas);
        // Without an outer clip the bounds are intersected with themselves. Nested clips can
        // shrink the area but not widen it.
        inherited.clip = Intersection(bounds, inherited.clip.value_or(bounds));
    }

    for (const auto& behaviour : object.behaviours()) {
        auto* graphic = dynamic_cast<Graphic*>(behaviour.get());
        if (!graphic || !graphic->isRunning() || graphic->color.a <= 0) continue;
        Brush brush;
        brush.material = graphic->material;
        brush.transform = object.transform().matrix();
        brush.bounds = graphic->rect().bounds();
        brush.clip = inherited.clip;
        if (brush.clip) {
            const Vector2 visible = Intersection(*brush.clip, BoundsOnCanvas(graphic->rect(), toCanvas)).size();
            if (visible.x < 0 || visible.y < 0) continue;
            // Takes the graphic's local points to the canvas's space, in which the clip is given.
            brush.toClipSpace = toCanvas * brush.transform;
        }
        graphic->Draw(list, brush, inherited.tint);
    }

    for (SceneObject* child : object.children()) {
        // A nested canvas is left out with all below it, as it is drawn by its own Draw.
        if (child->isActive() && !child->Find<Canvas>()) DrawTree(*child, inherited, toCanvas, list);
    }
}

}  // namespace

void Canvas::Fields(FieldList& fields) {
    fields.Add("space", space).Add("camera", camera).Add("distance", distance).Add("order", order);
    fields.Add("referenceSize", referenceSize);
}

void Canvas::Validate(const ContentNode& node) const {
    node.Require(referenceSize.x > 0 && referenceSize.y > 0, "referenceSize", "must be positive");
}

Surface::Placement Canvas::placement() const {
    // Matches viewer and FitToScreen, which also treat a camera canvas without a camera as a
    // screen canvas.
    return {space == Space::Camera && !camera ? Space::Screen : space, camera.get(), order};
}

void Canvas::Draw(DrawList& list) {
    const Transform& own = transform();
    // A scale of 0 along z is harmless to flat things, but would leave the matrix without an inverse.
    Matrix4 toWorld = own.matrix();
    toWorld[2] = Vector4(own.forward(), 0);
    DrawTree(object(), {}, glm::inverse(toWorld), list);
}

void Canvas::setCamera(Camera* value) {
    camera = value;
    FitToScreen();
}

void Canvas::FitToScreen() {
    if (space == Space::World) return;
    const Camera* eye = viewer();
    // At least one pixel per axis keeps the scale above 0, since the size is divided by it below.
    const Vector2 pixels = eye ? eye->pixelSize() : glm::max(Device::screenSize(), 1);
    const Vector2 extent = eye ? eye->HalfExtentsAt(distance) * 2.0f : pixels;
    const Vector3 center = eye ? eye->ViewportToWorld({0.5f, 0.5f, distance}) : Vector3(pixels / 2.0f, 0);
    const Quaternion rotation = eye ? eye->transform().rotation() : Quaternion();
    // The smaller ratio makes the reference area fit on both axes. With a reference of 1080 by
    // 1920, a screen of 2160 by 4800 gives min(2, 2.5) = 2 and a canvas of 1080 by 2400.
    const float scale = std::min(extent.x / referenceSize.x, extent.y / referenceSize.y);

    // Touching the transform makes every transform below it stale, so a canvas at rest is left alone.
    Transform& own = transform();
    const SceneObject* parent = object().parent();
    // Divides out the parent's scale so that the scale in the world comes out as computed.
    const Vector3 localScale = scale / (parent ? parent->transform().scale() : Vector3(1));
    if (own.localScale() != localScale) own.setLocalScale(localScale);
    if (own.rotation() != rotation) own.setRotation(rotation);
    if (own.position() != center) own.setPosition(center);
    UIRect::Of(object()).setSize(extent / scale);
}

// Without a viewer, world units count as pixels and z is dropped.
Vector2 Canvas::WorldToScreen(const Vector3& point) const { return viewer() ? viewer()->WorldToScreen(point) : point; }

std::optional<Vector3> Canvas::ScreenToPlane(Vector2 screenPoint, const Transform& plane) const {
    if (const Camera* eye = viewer()) return eye->ScreenToPlane(screenPoint, plane.position(), plane.forward());
    // A world canvas gets here when there is no main camera either, and then no point can be
    // given.
    if (space == Space::World) return std::nullopt;
    return Vector3(screenPoint, plane.position().z);
}

void Canvas::OnCreate() { UIRect::Of(object()); }

void Canvas::OnEnable() {
    Surface::OnEnable();
    Widgets::Add(*this);
    FitToScreen();
}

void Canvas::OnDisable() {
    Surface::OnDisable();
    Widgets::Remove(*this);
}

// A screen canvas ignores its camera even when one is set. Null can also mean a missing camera, so
// callers check the space where it matters.
const Camera* Canvas::viewer() const {
    if (space == Space::Screen) return nullptr;
    return space == Space::World && !camera ? Camera::main() : camera.get();
}

}  // namespace Corvane::Engine
