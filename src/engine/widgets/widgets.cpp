/*
 * Keeps the canvases and the layouts waiting to be redone, and finds the foremost object at a
 * screen point or with a given name. Both searches go through the canvases from front to back and
 * through the objects of a canvas with one shared walk, differing in which branches they enter and
 * what they accept. Layouts are settled before touches are handled, so that touches meet current
 * rectangles, and again at the end of the frame.
 */
#include "engine/widgets/widgets.h"

#include "engine/assets/asset_library.h"
#include "engine/host/device.h"
#include "engine/host/input.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/font.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "engine/widgets/layouts.h"
#include "engine/widgets/scroll_view.h"

namespace Corvane::Engine {
namespace {

/// One layout's result can unsettle another; two that never agree must not hang the frame.
constexpr int maxLayoutRounds = 8;

bool ClipsAway(const SceneObject& object, Vector2 screenPoint) {
    const auto* clip = object.Find<Clip>();
    return clip && clip->isEnabled() && !clip->rect().ContainsScreenPoint(screenPoint);
}

bool LetsTouchesPass(const SceneObject& object) {
    const auto* group = object.Find<CanvasGroup>();
    const auto* tester = object.Find<HitTester>();
    // HitTest asks this on entering an object, so a yes takes everything below it out of the
    // search as well.
    return (group && !group->blocksTouches) || (tester && !tester->isEnabled());
}

bool TakesTouches(const SceneObject& object) {
    return std::ranges::any_of(object.behaviours(), [](const auto& behaviour) {
        const auto* graphic = dynamic_cast<Graphic*>(behaviour.get());
        // A press or drag handler is enough; it needs no graphic that blocks touches beside it.
        return behaviour->isRunning() &&
               ((graphic && graphic->blocksTouches) || dynamic_cast<IPressHandler*>(behaviour.get()) ||
                dynamic_cast<IDragHandler*>(behaviour.get()));
    });
}

/// Searches an object and those below it on the same canvas, foremost first, leaving out what enter refuses.
template <class Enter, class Matches>
SceneObject* FindForemost(SceneObject& object, const Enter& enter, const Matches& matches) {
    if (!enter(object)) return nullptr;
    const std::vector<SceneObject*>& children = object.children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        // A child with its own canvas is left out because the callers search the canvases one by
        // one, in their own order.
        if (!(*child)->isActive() || (*child)->Find<Canvas>()) continue;
        if (SceneObject* found = FindForemost(**child, enter, matches)) return found;
    }
    // The object comes after its children, which lie in front of it.
    return matches(object) ? &object : nullptr;
}

bool IsFadedOut(const SceneObject& object) {
    const auto* group = object.Find<CanvasGroup>();
    return group && group->alpha <= 0;
}

}  // namespace

Widgets::Widgets() = default;
// Destroying _plainFont needs the complete type Font, which is known here.
Widgets::~Widgets() = default;

void Widgets::RegisterTypes(TypeRegistry& types) {
    types.Add<Button>();
    types.Add<Canvas>();
    types.Add<CanvasGroup>();
    types.Add<Clip>();
    types.Add<Font>();
    types.Add<HitTester>();
    types.Add<HorizontalLayout>();
    types.Add<Image>();
    types.Add<Label>();
    types.Add<RawImage>();
    types.Add<ScrollView>();
    types.Add<Slider>();
    types.Add<Toggle>();
    types.Add<UIRect>();
    types.Add<VerticalLayout>();
}

SceneObject* Widgets::HitTest(Vector2 screenPoint, const SceneObject* held) {
    const auto enter = [&](SceneObject& object) { return !LetsTouchesPass(object) && !ClipsAway(object, screenPoint); };
    const auto matches = [&](SceneObject& object) {
        // The held object matches even when the finger has left its rectangle, but something in
        // front of it, or a clip that cuts the point off, still comes first.
        return TakesTouches(object) && (&object == held || UIRect::Of(object).ContainsScreenPoint(screenPoint));
    };
    for (Canvas* canvas : FrontToBack()) {
        if (SceneObject* hit = FindForemost(canvas->object(), enter, matches)) return hit;
    }
    return nullptr;
}

bool Widgets::IsVisible(UIRect& rect) {
    const Canvas* canvas = Canvas::Showing(rect.object());
    if (!canvas || !canvas->isRunning() || !rect.object().isActiveInScene()) return false;
    const Vector2 center = rect.screenCenter();
    const Vector2 scale = rect.transform().scale();
    // The center stands for the whole rectangle: one that reaches onto the screen with its center
    // outside counts as not visible.
    if (scale.x * scale.y == 0 || !Rect{{}, Device::screenSize()}.Contains(center)) return false;
    // Runs up to and including the canvas's own object, since a group or clip there hides the
    // rectangle too.
    for (const SceneObject* object = &rect.object(); object != canvas->object().parent(); object = object->parent()) {
        if (IsFadedOut(*object) || ClipsAway(*object, center)) return false;
    }
    return true;
}

UIRect* Widgets::FindVisible(std::string_view name) {
    // Clips are left to IsVisible, which tests them with the center of the rectangle found; there
    // is no common screen point to test on the way down.
    const auto enter = [](SceneObject& object) { return !IsFadedOut(object); };
    const auto matches = [&](SceneObject& object) { return object.name() == name && IsVisible(UIRect::Of(object)); };
    for (Canvas* canvas : FrontToBack()) {
        if (SceneObject* found = FindForemost(canvas->object(), enter, matches)) return &UIRect::Of(*found);
    }
    return nullptr;
}

Font& Widgets::defaultFont() {
    Widgets& widgets = current();
    if (!widgets._defaultFont) widgets._defaultFont = AssetLibrary::Find<Font>("DefaultFont");
    // _plainFont owns the fallback, which _defaultFont merely points to.
    if (!widgets._defaultFont) widgets._defaultFont = (widgets._plainFont = std::make_unique<Font>()).get();
    return *widgets._defaultFont;
}

void Widgets::UpdateLayouts() {
    auto& queue = current()._queuedLayouts;
    for (int round = 0; round < maxLayoutRounds && !queue.empty(); ++round) {
        // Taking the queue away lets layouts that are queued during the loop gather for the next
        // round instead of changing the list being walked. What is left after the last round waits
        // for the next call.
        for (const Ref<UIRect>& rect : std::exchange(queue, {})) {
            // Passes over rectangles that are gone and those that were solved since they were
            // queued.
            if (!rect || !std::exchange(rect->_isQueued, false)) continue;
            // The root is looked up again, as the rectangle may have come under another layout
            // since it was queued.
            Log::Guard([&] { rect->layoutRoot().SolveAsRoot(); });
        }
    }
}

void Widgets::HandleTouches() {
    UpdateLayouts();
    for (const TouchEvent& touch : Input::touchEvents()) _pointers.Handle(touch);
}

void Widgets::FinishFrame() {
    // A resize is heard by behaviours, which may switch canvases on and off.
    for (std::size_t i = 0; i < _canvases.size(); ++i) _canvases[i]->FitToScreen();
    // Follows the fitting because a new canvas size can queue layouts.
    UpdateLayouts();
}

void Widgets::Add(Canvas& canvas) { current()._canvases.push_back(&canvas); }

void Widgets::Remove(Canvas& canvas) { std::erase(current()._canvases, &canvas); }

void Widgets::QueueLayout(UIRect& rect) { current()._queuedLayouts.push_back(&rect); }

std::vector<Canvas*> Widgets::FrontToBack() {
    // Sorting a copy leaves the list in the order of registration, and callers can walk the result
    // while canvases come and go.
    std::vector<Canvas*> canvases = current()._canvases;
    std::ranges::sort(canvases, {}, [](const Canvas* canvas) {
        const Surface::Placement placement = canvas->placement();
        // The negated values put the highest first: in one space, orders 0 and 5 become 0 and -5,
        // so 5 leads. With equal orders the larger instance id leads.
        return std::tuple(placement.space, -placement.order, -canvas->instanceId());
    });
    return canvases;
}

}  // namespace Corvane::Engine
