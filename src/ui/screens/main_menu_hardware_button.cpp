/*
 * Asks in a modal whether to quit, and quits the game on a yes.
 */
#include "ui/screens/main_menu_hardware_button.h"

#include "common/localization/localization_service.h"
#include "engine/host/device.h"

namespace Corvane {

void MainMenuHardwareButton::Inject(Container& container) { container.Fill(_modalService, _localization); }

void MainMenuHardwareButton::Clicked() {
    // Only the yes button has an onClick; the no button is marked as the back button and carries
    // no action of its own.
    _modalService->ShowModal({.header = _localization->GetLocalizedText("quit_header"),
                              .contentBottom = _localization->GetLocalizedText("quit_question"),
                              .buttons = {{.text = _localization->GetLocalizedText("no"), .isBackButton = true},
                                          {.text = _localization->GetLocalizedText("yes"), .onClick = QuitGame}}});
}

void MainMenuHardwareButton::QuitGame() { Device::Quit(); }

}  // namespace Corvane
