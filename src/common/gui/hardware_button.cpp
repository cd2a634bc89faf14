/*
 * Notes key presses in the update and settles in the late update which button gets one, when the
 * running buttons have all had their chance to note it. The first button to get there decides for
 * the others and clears their flags, so they return early.
 */
#include "common/gui/hardware_button.h"

#include "common/gui/window.h"
#include "engine/assets/fields.h"
#include "engine/core/time.h"
#include "engine/host/input.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/controls.h"

namespace Corvane::Common {

void HardwareButton::Fields(FieldList& fields) { fields.Add("buttonKeycode", _buttonKeycode); }

void HardwareButton::OnCreate() { _window = object().FindInParents<GUI::Window>(); }

void HardwareButton::OnEnable() {
    _enabledInFrame = Time::frameCount();
    // A press noted before the button was disabled must not count once it is back.
    _pressed = false;
}

void HardwareButton::Clicked() {
    if (auto* button = object().Find<Button>()) button->Submit();
}

void HardwareButton::OnUpdate() { _pressed = IsActive && Input::WasPressed(_buttonKeycode); }

void HardwareButton::OnLateUpdate() {
    if (!wantsPress()) return;
    HardwareButton* taker = this;
    for (HardwareButton* button : Scenes::FindAll<HardwareButton>()) {
        // On equal frames the one found later wins.
        if (button->wantsPress() && button->_enabledInFrame >= taker->_enabledInFrame) taker = button;
        button->_pressed = false;
    }
    // Clicked only after the walk, so that a window it opens or closes cannot affect the choice.
    taker->Clicked();
}

bool HardwareButton::wantsPress() const { return _pressed && isRunning() && (!_window || _window->isActive()); }

}  // namespace Corvane::Common
