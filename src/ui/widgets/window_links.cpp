/*
 * Joins windows to each other and buttons to windows through their events. The two link behaviours
 * subscribe to the window on their own object and act on the target. The buttons share RouteClicks
 * and differ only in the window method they pass to it.
 */
#include "ui/widgets/window_links.h"

#include "common/utilities/transform_extensions.h"
#include "engine/assets/fields.h"
#include "engine/widgets/controls.h"

namespace Corvane {

void CloseTargetWindowOnOpen::Fields(FieldList& fields) { fields.Require("targetWindow", targetWindow); }

void CloseTargetWindowOnOpen::OnCreate() {
    object().Get<GUI::Window>().opened.Add(this, &CloseTargetWindowOnOpen::OnOpened);
}

void OpenTargetWindowOnClose::Fields(FieldList& fields) { fields.Require("targetWindow", targetWindow); }

void OpenTargetWindowOnClose::OnCreate() {
    object().Get<GUI::Window>().closed.Add(this, &OpenTargetWindowOnClose::OnClosed);
}

void WindowButton::Fields(FieldList& fields) { fields.Add("window", _window); }

void WindowButton::RouteClicks(void (GUI::Window::*action)(), const std::string& missingWindowMessage) {
    // Init runs from Inject, so a missing window shows up while the scene is being wired and not
    // at the first tap.
    if (!_window) throw std::logic_error(missingWindowMessage + TransformExtensions::GetScenePath(transform()));
    // The method is bound to the window only at the tap, so one handler serves both opening and
    // closing.
    object().Get<Button>().clicked.Add(*this, [this, action] { (*_window.*action)(); });
}

void CloseWindowButton::Init() { RouteClicks(&GUI::Window::Close, "CloseWindowButton - Missing Window Reference!"); }

void OpenWindowButton::Init() {
    RouteClicks(&GUI::Window::Open, "OpenWindowButton - Missing Window Reference! Hierarchy: ");
}

}  // namespace Corvane
