/*
 * Places the children of a stack one axis at a time. Arrange collects the children that take part,
 * sets their sizes and positions along or across the line, and then lets each solve its own
 * content on that axis. PreferredSize answers the reverse question, how large the stack would have
 * to be, from the same natural sizes. Changes to the list of children are noticed by comparing it
 * with the one last arranged.
 */
#include "engine/widgets/layouts.h"

#include "engine/assets/fields.h"

namespace Corvane::Engine {

void StackLayout::Fields(FieldList& fields) {
    fields.Add("padding", padding).Add("spacing", spacing).Add("align", align).Add("spread", spread);
}

std::optional<float> StackLayout::PreferredSize(int axis) {
    const std::vector<UIRect*> items = Items();
    float size = 0;
    for (UIRect* item : items) {
        const float natural = NaturalSize(*item, axis);
        size = axis == _mainAxis ? size + natural : std::max(size, natural);
    }
    // Three children have two gaps. Without the check for an empty list, the unsigned size() - 1
    // would wrap round to a huge number.
    if (axis == _mainAxis && !items.empty()) size += spacing * static_cast<float>(items.size() - 1);
    return size + padding.total()[axis];
}

StackLayout* StackLayout::On(const UIRect& rect) {
    auto* layout = rect.object().Find<StackLayout>();
    return layout && layout->isEnabled() ? layout : nullptr;
}

// Nothing announces that children were reordered or taken away.
void StackLayout::OnLateUpdate() {
    if (_arrangedChildren != object().children()) rect().InvalidateLayout();
}

std::vector<UIRect*> StackLayout::Items() const {
    std::vector<UIRect*> items;
    for (SceneObject* child : object().children()) {
        UIRect* item = child->isActive() ? child->Find<UIRect>() : nullptr;
        if (!item || item->_design.ignoreLayout) continue;
        item->Place();
        items.push_back(item);
    }
    return items;
}

float StackLayout::NaturalSize(UIRect& item, int axis) {
    // An item that fits or stretches takes its size from elsewhere, so its content is measured
    // rather than the size it was last given.
    return item.Fits(axis) || item.Stretches(axis) ? item.ContentSize(axis) : item.size()[axis];
}

void StackLayout::Arrange(int axis) {
    // Recorded before the return for an empty stack, or OnLateUpdate would go on asking for a new
    // layout.
    _arrangedChildren = object().children();
    const std::vector<UIRect*> items = Items();
    if (items.empty()) return;
    const Rect room = padding.Shrink(rect().bounds());
    if (axis == _mainAxis) {
        ArrangeAlong(items, room);
    } else {
        ArrangeAcross(items, room);
    }
    // Comes last, because an item's content depends on the size it has just been given.
    for (UIRect* item : items) item->Solve(axis);
}

void StackLayout::ArrangeAlong(const std::vector<UIRect*>& items, const Rect& room) {
    const int axis = _mainAxis;
    const auto count = static_cast<float>(items.size());
    std::vector<float> sizes;
    float spare = room.size()[axis] - spacing * (count - 1);
    float totalGrow = 0;
    const auto grow = [&](const UIRect& item) {
        // A stack that fits its content takes its size from its children, so there is no room for
        // them to grow into and they keep their natural size.
        return item.Stretches(axis) && !rect().Fits(axis) ? item._design.grow : 0;
    };
    for (UIRect* item : items) {
        // Growing items start from 0, not from their content, so spare room divides by grow alone:
        // 200 shared by 1 and 3 gives 50 and 150.
        sizes.push_back(grow(*item) > 0 ? 0 : NaturalSize(*item, axis));
        spare -= sizes.back();
        totalGrow += grow(*item);
    }
    if (totalGrow > 0 && spare > 0) {
        for (std::size_t i = 0; i < items.size(); ++i) sizes[i] += spare * grow(*items[i]) / totalGrow;
        spare = 0;
    }

    // With three items and 30 to spare the gap is 10: 5 before the first, 10 extra between
    // neighbours and 5 after the last.
    const float gap = spread ? spare / count : 0;
    // The offset runs from the left or from the top. As y points up, the vertical align is turned
    // round, and 1 means no offset.
    float offset = spread ? gap / 2 : spare * (axis == 0 ? align.value.x : 1 - align.value.y);
    for (std::size_t i = 0; i < items.size(); ++i) {
        Put(*items[i], axis, axis == 0 ? room.min.x + offset : room.max.y - offset - sizes[i], sizes[i]);
        offset += sizes[i] + spacing + gap;
    }
}

void StackLayout::ArrangeAcross(const std::vector<UIRect*>& items, const Rect& room) {
    const int axis = 1 - _mainAxis;
    for (UIRect* item : items) {
        const float size = item->Stretches(axis) ? room.size()[axis] : NaturalSize(*item, axis);
        Put(*item, axis, Lerp(room.min[axis], room.max[axis] - size, align.value[axis]), size);
    }
}

void StackLayout::Put(UIRect& item, int axis, float min, float size) {
    item.SetSize(axis, size);
    Vector2 position = item.transform().localPosition();
    // The position is that of the pivot: a min of 10, a size of 100 and a pivot of 0.5 give 60.
    // The other axis keeps its value.
    position[axis] = min + item._pivot[axis] * size;
    item.MoveTo(position);
}

}  // namespace Corvane::Engine
