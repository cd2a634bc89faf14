#include "common/utilities/world_ui.h"

#include "engine/assets/fields.h"
#include "engine/widgets/image.h"

namespace Corvane::Common {

std::unique_ptr<Material> WorldUiExtensions::GetModifiedMaterial(const Material* source, DepthTest comparison) {
    std::unique_ptr<Material> material = Material::CopyOf(source);
    material->depthTest = comparison;
    return material;
}

void WorldUiExtensions::SetOnTop(Graphic& graphic, DepthTest comparison) {
    graphic.OwnMaterial().depthTest = comparison;
}

void DrawImageOverEverything::Fields(FieldList& fields) { fields.Add("comparison", comparison); }

void DrawImageOverEverything::OnFirstUpdate() { WorldUiExtensions::SetOnTop(object().Get<Image>(), comparison); }

void WorldUiOverEverythingRecursively::Fields(FieldList& fields) { fields.Add("comparison", comparison); }

void WorldUiOverEverythingRecursively::OnCreate() {
    const auto setOnTop = [this](Graphic& graphic) { WorldUiExtensions::SetOnTop(graphic, comparison); };
    object().ForEachInChildren<Image>(setOnTop);
    object().ForEachInChildren<RawImage>(setOnTop);
}

}  // namespace Corvane::Common
