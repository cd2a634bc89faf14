#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/service.h"
#include "engine/widgets/pointer_router.h"

namespace Corvane::Engine {

class Canvas;
class Font;
class TypeRegistry;
class UIRect;

/// Runs the interface: hands touches to the widgets and keeps canvases and layouts up to date.
class Widgets : public Service<Widgets> {
public:
    Widgets();
    ~Widgets();

    static void RegisterTypes(TypeRegistry& types);

    /// The foremost object that takes a touch at a screen point, or null. The held one counts as being under it.
    static SceneObject* HitTest(Vector2 screenPoint, const SceneObject* held = nullptr);
    /// The object whose handlers a touch at a screen point would reach, or null.
    static SceneObject* TouchTarget(Vector2 screenPoint) { return PointerRouter::HandlerOf(HitTest(screenPoint)); }

    /// It is active on a running canvas, not faded out, and its centre is on the screen and not clipped away.
    static bool IsVisible(UIRect& rect);
    /// The foremost visible interface object of that name, or null.
    static UIRect* FindVisible(std::string_view name);

    /// The asset "DefaultFont", or a plain font where the content has none.
    static Font& defaultFont();

    /// Solves the layouts that have changed. This happens by itself at the end of every frame.
    static void UpdateLayouts();

    void HandleTouches();
    void FinishFrame();

private:
    friend Canvas;
    friend UIRect;

    static void Add(Canvas& canvas);
    static void Remove(Canvas& canvas);
    static void QueueLayout(UIRect& rect);
    static std::vector<Canvas*> FrontToBack();

    std::vector<Canvas*> _canvases;
    std::vector<Ref<UIRect>> _queuedLayouts;
    PointerRouter _pointers;
    Font* _defaultFont = nullptr;
    std::unique_ptr<Font> _plainFont;
};

}  // namespace Corvane::Engine
