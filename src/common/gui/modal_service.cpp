/*
 * Shows any number of modals in one window by keeping their parameters as a stack, with the last
 * one on display. Closing the window removes the last entry and opens the one below: after A and
 * then B, closing B brings A back. SetRoot creates the window and must run before the first
 * ShowModal.
 */
#include "common/gui/modal_service.h"

#include "engine/assets/fields.h"
#include "engine/scene/scenes.h"

namespace Corvane::Common::GUI {

void ModalService::Inject(Container& container) { container.Fill(_modalConfig); }

void ModalService::SetRoot(SceneObject& root) {
    _modalWindow = &Scenes::Instantiate(*_modalConfig->modalTemplate, &root).Get<ModalWindow>();
    _modalWindow->closed.Add(this, &ModalService::OnClosed);
    _modalWindow->Close();
}

void ModalService::ShowModal(ModalWindowParams params) {
    _modalWindowParams.push_back(std::move(params));
    OpenTop();
}

void ModalService::ShowModal(std::string header, std::string content) {
    ShowModal({.header = std::move(header), .contentBottom = std::move(content)});
}

void ModalService::CloseAllModals() {
    // Emptied before the window closes, or OnClosed would open the next modal.
    _modalWindowParams.clear();
    CloseLastModal();
}

void ModalService::CloseLastModal() {
    // Before SetRoot there is no window, and the call does nothing.
    if (_modalWindow) _modalWindow->Close();
}

void ModalService::OnClosed() {
    // The list can be empty here, as after CloseAllModals, and pop_back needs an element.
    if (!_modalWindowParams.empty()) _modalWindowParams.pop_back();
    if (!_modalWindowParams.empty()) OpenTop();
}

// Needs a window and at least one entry, which both callers ensure for the list.
void ModalService::OpenTop() { _modalWindow->Open(_modalWindowParams.back()); }

void ModalWindowRoot::OnCreate() {
    Widget::OnCreate();
    // Makes this object the parent of the modal window.
    _modalService->SetRoot(object());
}

void ModalInstaller::Fields(FieldList& fields) { fields.Require("modalConfig", modalConfig); }

void ModalInstaller::InstallBindings(Container& container) {
    container.Bind<ModalService>().ToSingle();
    container.Bind<ModalConfig>().ToInstance(*modalConfig);
}

}  // namespace Corvane::Common::GUI
