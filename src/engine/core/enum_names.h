#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <type_traits>

#include "engine/core/names.h"

namespace Corvane::Engine {

/// An enumeration that counts from 0 and has its names beside it, in order:
///     constexpr auto EnumNames(Side) { return std::array{"Left", "Right"}; }
/// Content spells its values by these names.
template <class T>
concept NamedEnum = std::is_enum_v<T> && requires(T value) {
    EnumNames(value);
};

template <NamedEnum T>
constexpr std::string_view NameOf(T value) {
    const auto names = EnumNames(value);
    const auto index = static_cast<std::size_t>(value);
    return index < names.size() ? names[index] : "?";
}

}  // namespace Corvane::Engine
