/*
 * Turns match rules into text, compares them and builds their masks from lists of indices. An
 * index is checked before it enters a mask, so a bad one throws instead of setting a bit.
 */
#include "engine/ecs/matcher.h"

#include <fmt/core.h>

#include "engine/ecs/ecs_error.h"

namespace Corvane::Engine {

std::string MatchRule::ToString() const {
    std::string text;
    const auto append = [&](std::string_view label, const ComponentMask& part) {
        std::string list;
        part.ForEach([&](int index) {
            if (!list.empty()) list += ", ";
            list += componentNames ? std::string(componentNames[index]) : std::to_string(index);
        });
        // Empty parts are left out, and a dot goes only between parts: without names, a rule may
        // read "AllOf(1, 2).NoneOf(5)". A rule with no parts gives an empty text.
        if (!list.empty()) text += fmt::format("{}{}({})", text.empty() ? "" : ".", label, list);
    };
    append("AllOf", allOf);
    append("AnyOf", anyOf);
    append("NoneOf", noneOf);
    return text;
}

bool MatchRule::operator==(const MatchRule& other) const {
    // The component names are left out, as they affect only the text and not what matches.
    return allOf == other.allOf && anyOf == other.anyOf && noneOf == other.noneOf;
}

ComponentMask MatchRule::MaskOf(std::span<const int> indices) {
    ComponentMask mask;
    for (const int index : indices) {
        if (index < 0 || index >= ComponentMask::capacity) {
            throw EcsError(fmt::format("{} is no component index!", index), "Use the constants of a component lookup.");
        }
        mask.Add(index);
    }
    return mask;
}

}  // namespace Corvane::Engine
