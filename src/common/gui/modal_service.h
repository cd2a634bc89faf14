#pragma once

#include "common/gui/modal_window.h"
#include "engine/scene/installers.h"

namespace Corvane::Common::GUI {

class IModalService {
public:
    virtual ~IModalService() = default;
    virtual void ShowModal(ModalWindowParams params) = 0;
    virtual void ShowModal(std::string header, std::string content) = 0;
    virtual void CloseAllModals() = 0;
    virtual void CloseLastModal() = 0;
};

/// Keeps a stack of dialogs and shows the top one. Closing it brings back the one below.
class ModalService : public Object, public Injectable, public IModalService {
public:
    void Inject(Container& container) override;

    /// Makes the dialog object, hidden, under this one.
    void SetRoot(SceneObject& root);

    void ShowModal(ModalWindowParams params) override;
    void ShowModal(std::string header, std::string content) override;
    void CloseAllModals() override;
    void CloseLastModal() override;

private:
    void OnClosed();
    void OpenTop();

    ModalConfig* _modalConfig = nullptr;
    Ref<ModalWindow> _modalWindow;
    std::vector<ModalWindowParams> _modalWindowParams;
};

/// Marks the object under which dialogs appear.
class ModalWindowRoot : public Widget {
public:
    void Inject(Container& container) override { container.Fill(_modalService); }

private:
    void OnCreate() override;

    ModalService* _modalService = nullptr;
};

/// Binds the ModalService and its configuration.
class ModalInstaller : public AssetInstaller {
public:
    ModalConfig* modalConfig = nullptr;

    void Fields(FieldList& fields) override;
    void InstallBindings(Container& container) override;
};

}  // namespace Corvane::Common::GUI
