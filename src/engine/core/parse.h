#pragma once

#include <charconv>
#include <optional>
#include <string_view>

#include "engine/core/names.h"

namespace Corvane::Engine {

/// The number that the whole text spells, whatever the locale; nothing when it spells none that fits the type.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

}  // namespace Corvane::Engine
