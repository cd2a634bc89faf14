#pragma once

#include "engine/widgets/pointer.h"
#include "engine/widgets/ui_rect.h"

namespace Corvane::Engine {

/// Base of what the player operates.
class Control : public Widget {
public:
    bool interactable = true;
    /// Tints everything on and below its object while interactable is off.
    Color disabledTint{0.6f, 0.6f, 0.6f};

    void Fields(FieldList& fields) override;

    /// It runs, it is interactable, and so is every group around it.
    bool isOperable() const;
};

/// Raises an event when it is tapped.
class Button final : public Control, public IPressHandler {
public:
    Event<> clicked;

    /// Acts as a tap does.
    void Submit();
    void OnPointerClick(const PointerEvent& /*event*/) override { Submit(); }
};

/// A switch that a tap flips.
class Toggle final : public Control, public IPressHandler {
public:
    /// Active while the toggle is on.
    Ref<SceneObject> mark;
    Event<bool> changed;

    void Fields(FieldList& fields) override;

    bool isOn() const { return _isOn; }
    void setOn(bool isOn);

    void OnPointerClick(const PointerEvent& event) override;

private:
    void OnCreate() override;

    bool _isOn = false;
};

/// Picks a value from 0 to 1 by where a finger is along its rectangle.
class Slider final : public Control, public IDragHandler {
public:
    /// Reaches from the left end to the value.
    Ref<UIRect> fill;
    /// Stands at the value.
    Ref<UIRect> handle;
    Event<float> changed;

    void Fields(FieldList& fields) override;

    float value() const { return _value; }
    void setValue(float value);

    void OnGrab(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;

private:
    void OnCreate() override;
    void ShowValue();

    float _value = 0;
};

}  // namespace Corvane::Engine
