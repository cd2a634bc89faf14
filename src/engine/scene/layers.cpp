/*
 * Turns layer names from code and content into indices and masks. Both ways go through FindLayer,
 * which tries the built-in names first and then the settings' list, so a built-in name wins over
 * an equal one there.
 */
#include "engine/scene/layers.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "engine/assets/asset_library.h"
#include "engine/scene/engine_settings.h"

namespace Corvane::Engine {
namespace {

std::optional<Layer> FindLayer(std::string_view name) {
    constexpr std::array<std::string_view, 3> builtIn{"Default", "IgnoreRaycast", "UI"};
    if (const auto match = std::ranges::find(builtIn, name); match != builtIn.end()) {
        return Layer{static_cast<int>(match - builtIn.begin())};
    }
    // Templates ask while the content is still being read.
    const auto* settings = dynamic_cast<EngineSettings*>(AssetLibrary::current().ReadEarly(EngineSettings::assetName));
    if (!settings) return std::nullopt;
    const auto match = std::ranges::find(settings->layers, name);
    if (match == settings->layers.end()) return std::nullopt;
    // With the settings' layers "Ground" and "Water", "Water" is 3 + 1 = 4. Reordering the list
    // therefore renumbers layers.
    return Layer{static_cast<int>(builtIn.size() + (match - settings->layers.begin()))};
}

}  // namespace

// Does not check the limit, because EngineSettings::Validate needs the index of a name beyond it.
Layer Layer::Named(std::string_view name) {
    if (const std::optional<Layer> layer = FindLayer(name)) return *layer;
    throw ContentError(fmt::format("{}: layers: there is no layer \"{}\"", EngineSettings::assetName, name));
}

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (const std::string_view name : names) mask = mask.With(Layer::Named(name));
    return mask;
}

void ReadValue(const ContentNode& node, Layer& value) {
    const std::optional<Layer> layer = FindLayer(node.AsText());
    // An index of 32 or more has no bit in a LayerMask.
    if (!layer || layer->index >= Layer::limit) node.Fail(fmt::format("there is no layer \"{}\"", node.AsText()));
    value = *layer;
}

void ReadValue(const ContentNode& node, LayerMask& value) {
    // The list replaces a default mask instead of adding to it.
    value = {};
    for (const ContentNode& element : node.Elements()) {
        Layer layer;
        ReadValue(element, layer);
        value = value.With(layer);
    }
}

}  // namespace Corvane::Engine
