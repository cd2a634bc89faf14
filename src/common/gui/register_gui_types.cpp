/*
 * Tells the type registry which GUI classes exist, one Add for each concrete class. The first
 * block holds the classes named through GUI::, the second those reachable from Corvane::Common
 * without it, and both are in alphabetical order. ModalService is not among them, though its
 * installer and root are. The list templates cannot be added as they stand, because a template is
 * no type until its arguments are given.
 */
#include "common/gui/register_gui_types.h"

#include "common/gui/canvas_group_animation.h"
#include "common/gui/counter.h"
#include "common/gui/modal_service.h"
#include "common/gui/open_url_button.h"
#include "common/gui/scrolled_list.h"
#include "common/gui/stoper_indicator.h"
#include "common/gui/window.h"
#include "common/localization/localize_label.h"
#include "common/utilities/sprite_dictionary.h"
#include "common/utilities/world_ui.h"
#include "engine/assets/type_registry.h"

namespace Corvane::Common {

void RegisterGuiTypes(TypeRegistry& types) {
    types.Add<GUI::CanvasGroupBouncyAnimation>();
    types.Add<GUI::CanvasGroupFadeAnimation>();
    types.Add<GUI::Counter>();
    types.Add<GUI::ModalConfig>();
    types.Add<GUI::ModalInstaller>();
    types.Add<GUI::ModalLayout>();
    types.Add<GUI::ModalWindow>();
    types.Add<GUI::ModalWindowRoot>();
    types.Add<GUI::OpenURLButton>();
    types.Add<GUI::ScrolledPanel>();
    types.Add<GUI::Window>();

    types.Add<DrawImageOverEverything>();
    types.Add<HardwareButton>();
    types.Add<LocalizeLabel>();
    types.Add<ModalHardwareButton>();
    types.Add<SpriteDictionary>();
    types.Add<SpriteDictionaryInstaller>();
    types.Add<StoperIndicator>();
    types.Add<WorldUiOverEverythingRecursively>();
}

}  // namespace Corvane::Common
