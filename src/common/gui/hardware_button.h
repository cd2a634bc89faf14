#pragma once

#include "common/names.h"
#include "engine/host/host.h"
#include "engine/scene/behaviour.h"

namespace Corvane::Common {
namespace GUI {
class Window;
}

/// Lets the back key press the button on its object, while the window around it shows. One key press goes to one
/// hardware button: the one enabled last, so that a dialog comes before the screen under it.
class HardwareButton : public Behaviour {
public:
    /// Switches all hardware buttons.
    static inline bool IsActive = true;

    void Fields(FieldList& fields) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    virtual void Clicked();

private:
    void OnUpdate() override;
    void OnLateUpdate() override;

    bool wantsPress() const;

    Key _buttonKeycode = Key::Escape;
    Ref<GUI::Window> _window;
    std::int64_t _enabledInFrame = 0;
    bool _pressed = false;
};

/// The hardware button of a dialog's buttons.
class ModalHardwareButton : public HardwareButton {};

}  // namespace Corvane::Common
