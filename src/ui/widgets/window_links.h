#pragma once

#include "common/gui/window.h"

namespace Corvane {

/// Closes another window whenever the one on its object opens.
class CloseTargetWindowOnOpen : public Behaviour {
public:
    Ref<GUI::Window> targetWindow;

    void Fields(FieldList& fields) override;

private:
    void OnCreate() override;
    void OnOpened() { targetWindow->Close(); }
};

/// Opens another window whenever the one on its object closes.
class OpenTargetWindowOnClose : public Behaviour {
public:
    Ref<GUI::Window> targetWindow;

    void Fields(FieldList& fields) override;

private:
    void OnCreate() override;
    void OnClosed() { targetWindow->Open(); }
};

/// Base of the behaviours that have the button on their object act on a window.
class WindowButton : public Behaviour {
public:
    void Fields(FieldList& fields) override;
    void Inject(Container& /*container*/) override { Init(); }

protected:
    virtual void Init() = 0;
    /// Without a window this throws the message, followed by the object's path.
    void RouteClicks(void (GUI::Window::*action)(), const std::string& missingWindowMessage);

private:
    Ref<GUI::Window> _window;
};

class CloseWindowButton : public WindowButton {
    void Init() override;
};

class OpenWindowButton : public WindowButton {
    void Init() override;
};

}  // namespace Corvane
