#pragma once

#include "common/gui/modal_service.h"

namespace Corvane {

/// Has the back key ask whether to quit the game.
class MainMenuHardwareButton : public HardwareButton {
public:
    void Inject(Container& container) override;

private:
    void Clicked() override;
    static void QuitGame();

    GUI::ModalService* _modalService = nullptr;
    LocalizationService* _localization = nullptr;
};

}  // namespace Corvane
