#pragma once

#include "common/names.h"
#include "engine/scene/routine.h"
#include "engine/tween/tween.h"
#include "engine/widgets/label.h"

namespace Corvane {

/// Waits for the delay in game time, then hands over the whole numbers from start to end within a real duration.
Routine RollValue(int startValue, int endValue, float duration, float delay, std::function<void(int)> show);

/// The up-and-down tremble with which the interface draws attention to something.
Tween Tremble(Transform& target, float duration);

/// Base of the interface's reusable effects.
class UIEffectBehaviour : public Behaviour {};

/// Has the label on its object fade in at a point, then rise and fade out.
class DisplayFloatingValueBehaviour : public UIEffectBehaviour {
public:
    float startDelay = 0.4f;
    float duration = 0.5f;

    void Fields(FieldList& fields) override;
    void Play(const Vector3& worldPosition, std::string value, std::function<void()> onFinishedCallback = {});

private:
    void OnCreate() override;

    Ref<Label> _label;
    Color _defaultColor;
    Tween _sequence;
};

/// Rolls the number of the label on its object.
class ProgressValueBehaviour : public UIEffectBehaviour {
public:
    float delay = 0;
    float duration = 0.3f;

    void Fields(FieldList& fields) override;
    void Play(int startValue, int targetValue);
    void setDisplayedValue(int value) { object().Get<Label>().setText(std::to_string(value)); }
};

/// Shakes its object.
class ShakeRectBehaviour : public UIEffectBehaviour {
public:
    float startDelay = 1;
    float shakeDuration = 0.6f;

    void Fields(FieldList& fields) override;
    void Play();

private:
    Tween _sequence;
};

/// Pops its object up whenever the dialog around it opens.
class WindowTweenBehaviour : public UIEffectBehaviour {
public:
    float Duration = 0.4f;

    void Fields(FieldList& fields) override;
    void Window_Opened() { _inTween.Restart(); }

private:
    void OnCreate() override;

    Tween _inTween;
};

}  // namespace Corvane
