#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/core/names.h"

namespace Corvane::Engine {

class ContentNode;

/// Sorts scene objects for physics and cameras. "Default", "IgnoreRaycast" and "UI" always exist; the content's
/// EngineSettings name the others.
struct Layer {
    static constexpr int limit = 32;

    int index = 0;

    /// Throws when there is no such layer.
    static Layer Named(std::string_view name);
    static constexpr Layer IgnoreRaycast() { return {1}; }
    static constexpr Layer UI() { return {2}; }

    bool operator==(const Layer&) const = default;
};

/// A set of layers, written in content as a list of names.
struct LayerMask {
    std::uint32_t bits = 0;

    static LayerMask Of(std::initializer_list<std::string_view> names);
    static constexpr LayerMask All() { return {~0u}; }

    constexpr bool Has(Layer layer) const { return bits >> layer.index & 1; }
    constexpr LayerMask With(Layer layer) const { return {bits | 1u << layer.index}; }
    constexpr LayerMask Without(Layer layer) const { return {bits & ~(1u << layer.index)}; }
};

void ReadValue(const ContentNode& node, Layer& value);
void ReadValue(const ContentNode& node, LayerMask& value);

}  // namespace Corvane::Engine
