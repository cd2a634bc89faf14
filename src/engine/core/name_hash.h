#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/names.h"

namespace Corvane::Engine {

/// A name reduced to a number, for look-ups in every frame: material properties, animator parameters.
class NameHash {
public:
    constexpr NameHash() = default;
    constexpr NameHash(std::string_view name) {
        for (const char letter : name) _value = (_value ^ static_cast<std::uint8_t>(letter)) * 16777619u;
    }
    constexpr NameHash(const char* name) : NameHash(std::string_view(name)) {}
    NameHash(const std::string& name) : NameHash(std::string_view(name)) {}

    constexpr std::uint32_t value() const { return _value; }
    constexpr auto operator<=>(const NameHash&) const = default;

private:
    std::uint32_t _value = 2166136261u;
};

}  // namespace Corvane::Engine
