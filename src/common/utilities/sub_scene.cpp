#include "common/utilities/sub_scene.h"

#include <algorithm>
#include <filesystem>

#include "engine/assets/fields.h"
#include "engine/render/graphics.h"

namespace Corvane::Common {

void LightingPreset::ReadCurrentSceneData() { atmosphere = Graphics::atmosphere(); }

void LightingPreset::Apply() const { Graphics::atmosphere() = atmosphere; }

void SubScene::Fields(FieldList& fields) {
    fields.Add("scenePath", path).Add("lightingPreset", lightingPreset).Add("sceneObjects", sceneObjects);
}

std::string SubScene::sceneName() const { return std::filesystem::path(path).stem(); }

void SubSceneLayer::Fields(FieldList& fields) { fields.Add("name", name).Add("sceneFolderPath", sceneFolderPath); }

void SubSceneConfig::Fields(FieldList& fields) { fields.Add("layers", layers); }

std::optional<std::string> SubSceneConfig::LayerFolderPath(std::string_view layerName) const {
    const auto layer = std::ranges::find(layers, layerName, &SubSceneLayer::name);
    return layer == layers.end() ? std::nullopt : std::optional(layer->sceneFolderPath);
}

}  // namespace Corvane::Common
