/*
 * Hooks the click of its object's Button to Device::OpenUrl, reading _url at each click, not when
 * the handler is added.
 */
#include "common/gui/open_url_button.h"

#include "engine/assets/fields.h"
#include "engine/host/device.h"
#include "engine/widgets/controls.h"

namespace Corvane::Common::GUI {

void OpenURLButton::Fields(FieldList& fields) { fields.Require("url", _url); }

void OpenURLButton::OnCreate() {
    object().Get<Button>().clicked.Add(*this, [this] { Device::OpenUrl(_url); });
}

}  // namespace Corvane::Common::GUI
