#pragma once

#include "common/sound/sound_player.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/controls.h"

namespace Corvane {

/// Plays a click when the button or the toggle on its object is tapped.
class UIButtonSound : public Behaviour, public IPressHandler {
public:
    AudioClip* clip = nullptr;

    void Fields(FieldList& fields) override;
    void Inject(Container& container) override;

    void OnPointerClick(const PointerEvent& event) override;
    void PlaySound();

private:
    void OnCreate() override;

    Ref<Button> _button;
    Ref<Toggle> _toggle;
    Ref<CanvasGroup> _canvasGroup;
    Ref<SoundPlayer> _soundPlayer;
};

/// Shrinks the button on its object while a finger is on it.
class ButtonTween : public Behaviour, public IPressHandler {
public:
    float scale = 0.9f;
    Event<> onPointerDown;
    Event<> onPointerUp;

    void Fields(FieldList& fields) override;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

private:
    void OnCreate() override;

    Ref<Transform> _target;
    Ref<Button> _button;
    Tween _tweenDown;
};

}  // namespace Corvane
