/*
 * Puts the interface's camera and the look of unaffordable things into the container, and gives a
 * canvas that camera.
 */
#include "ui/widgets/interface_installers.h"

#include "engine/assets/fields.h"
#include "engine/widgets/canvas.h"

namespace Corvane {

void UICameraInstaller::Fields(FieldList& fields) { fields.Require("camera", camera); }

void UIGrayScaleMaterialInstaller::Fields(FieldList& fields) {
    fields.Require("grayscale", grayscale).Add("color", color);
}

void UIGrayScaleMaterialInstaller::InstallBindings(Container& container) {
    container.Bind<Material>("unaffordable").ToInstance(*grayscale);
    container.Bind<Color>("unaffordable").ToInstance(color);
}

// The camera comes from Inject, which must have run by now.
void SetUICameraToCanvasCamera::OnCreate() { object().Get<Canvas>().setCamera(_uiCamera.get()); }

}  // namespace Corvane
