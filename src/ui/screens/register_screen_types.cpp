/*
 * Adds sixteen classes for screens and widgets to a type registry. Each of them is also written
 * out in RegisterInterfaceTypes, which does not call this function, so the two lists are kept in
 * step by hand.
 */
#include "ui/screens/register_screen_types.h"

#include "engine/assets/type_registry.h"
#include "ui/screens/main_menu_hardware_button.h"
#include "ui/screens/state_windows.h"
#include "ui/widgets/button_feedback.h"
#include "ui/widgets/interface_installers.h"
#include "ui/widgets/rect_widgets.h"
#include "ui/widgets/window_links.h"

namespace Corvane {

void RegisterScreenTypes(TypeRegistry& types) {
    // The order is that of the full list; the popup classes, PauseView and RoomCurtain are not
    // among these entries.
    types.Add<BlankControl>();
    types.Add<ButtonTween>();
    types.Add<CloseTargetWindowOnOpen>();
    types.Add<CloseWindowButton>();
    types.Add<ConstRectPhysicalSize>();
    types.Add<GameStateButton>();
    types.Add<GameStateWindow>();
    types.Add<MainMenuHardwareButton>();
    types.Add<OpenTargetWindowOnClose>();
    types.Add<OpenWindowButton>();
    types.Add<SetUICameraToCanvasCamera>();
    types.Add<StageStateWindow>();
    types.Add<UIButtonSound>();
    types.Add<UICameraInstaller>();
    types.Add<UIGrayScaleMaterialInstaller>();
    types.Add<UIParticlesRootInstaller>();
}

}  // namespace Corvane
