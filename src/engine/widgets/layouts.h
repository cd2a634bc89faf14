#pragma once

#include <vector>

#include "engine/widgets/ui_rect.h"

namespace Corvane::Engine {

/// Lines up the active children of its object. A child with a size keeps it; one that stretches fills the line
/// across, and along it shares the room that is left.
class StackLayout : public Widget {
public:
    Insets padding;
    float spacing = 0;
    RectPoint align;
    /// Hands the room that is left to the children in equal shares, as space around each.
    bool spread = false;

    void Fields(FieldList& fields) override;
    std::optional<float> PreferredSize(int axis) override;

protected:
    explicit StackLayout(int mainAxis) : _mainAxis(mainAxis) {}

private:
    friend UIRect;

    static StackLayout* On(const UIRect& rect);

    void OnEnable() override { rect().InvalidateLayout(); }
    void OnLateUpdate() override;

    std::vector<UIRect*> Items() const;
    static float NaturalSize(UIRect& item, int axis);
    void Arrange(int axis);
    void ArrangeAlong(const std::vector<UIRect*>& items, const Rect& room);
    void ArrangeAcross(const std::vector<UIRect*>& items, const Rect& room);
    static void Put(UIRect& item, int axis, float min, float size);

    int _mainAxis;
    std::vector<SceneObject*> _arrangedChildren;
};

/// Lines its children up from left to right.
class HorizontalLayout final : public StackLayout {
public:
    HorizontalLayout() : StackLayout(0) {}
};

/// Lines its children up from top to bottom.
class VerticalLayout final : public StackLayout {
public:
    VerticalLayout() : StackLayout(1) {}
};

}  // namespace Corvane::Engine
