/*
 * Turns taps and drags into state changes and events. The pointer handlers ask isOperable first,
 * whereas setOn and setValue do not, so code can still set a disabled control. Both setters return
 * early on an unchanged value, so their events mark real changes.
 */
#include "engine/widgets/controls.h"

#include "engine/assets/fields.h"
#include "engine/widgets/canvas_group.h"

namespace Corvane::Engine {

void Control::Fields(FieldList& fields) { fields.Add("interactable", interactable).Add("disabledTint", disabledTint); }

bool Control::isOperable() const {
    for (const SceneObject* around = &object(); around; around = around->parent()) {
        const auto* group = around->Find<CanvasGroup>();
        if (group && !group->interactable) return false;
    }
    return interactable && isRunning();
}

void Button::Submit() {
    if (isOperable()) clicked.Raise();
}

void Toggle::Fields(FieldList& fields) {
    Control::Fields(fields);
    fields.Add("isOn", _isOn).Add("mark", mark);
}

void Toggle::setOn(bool isOn) {
    if (isOn == _isOn) return;
    // Stored before the event, so a listener reads the new state.
    _isOn = isOn;
    if (mark) mark->setActive(isOn);
    changed.Raise(isOn);
}

void Toggle::OnPointerClick(const PointerEvent& /*event*/) {
    if (isOperable()) setOn(!_isOn);
}

void Toggle::OnCreate() {
    Control::OnCreate();
    // A state loaded from content bypasses setOn, so the mark is matched here, without an event.
    if (mark) mark->setActive(_isOn);
}

void Slider::Fields(FieldList& fields) {
    Control::Fields(fields);
    fields.Add("value", _value).Add("fill", fill).Add("handle", handle);
}

void Slider::setValue(float value) {
    if (Clamp01(value) == _value) return;
    _value = Clamp01(value);
    ShowValue();
    changed.Raise(_value);
}

void Slider::OnDrag(const PointerEvent& event) {
    const std::optional<Vector2> point = rect().ScreenToLocal(event.position);
    if (point && isOperable()) setValue(InverseLerp(rect().bounds().min.x, rect().bounds().max.x, point->x));
}

void Slider::OnCreate() {
    // Both positions below depend on the width, so each resize must place them again.
    rect().resized.Add(*this, [this] { ShowValue(); });
    ShowValue();
}

void Slider::ShowValue() {
    const float width = rect().width();
    // At a value of 0.25 and a width of 200, the fill ends 150 left of its right anchor and the
    // handle stands 50 left of its anchor.
    if (fill) fill->setMaxOffset({(_value - 1) * width, fill->maxOffset().y});
    if (handle) handle->setAnchoredPosition({(_value - 0.5f) * width, handle->anchoredPosition().y});
}

}  // namespace Corvane::Engine
