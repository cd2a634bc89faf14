#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "common/names.h"

namespace Corvane::Common {

/// One argument of FormatText.
class TextArgument {
public:
    TextArgument(bool value) : _value(std::string(value ? "True" : "False")) {}
    TextArgument(std::integral auto value) : _value(static_cast<std::int64_t>(value)) {}
    TextArgument(float value) : _value(value) {}
    TextArgument(double value) : _value(value) {}
    TextArgument(std::string value) : _value(std::move(value)) {}
    TextArgument(std::string_view value) : _value(std::string(value)) {}
    TextArgument(const char* value) : _value(std::string(value)) {}

    /// Without a pattern a number takes its shortest form. In a pattern such as "00.0#" a 0 is a digit that always
    /// shows and a # one that shows when it matters.
    std::string ToText(std::string_view pattern = {}) const;

private:
    std::variant<std::int64_t, float, double, std::string> _value;
};

/// Fills the numbered places of a text: "{0} of {1:00.0}". "{{" and "}}" are braces. Formats come from content too, so
/// a place that is malformed or has no argument stays as it is written.
std::string FormatTextWith(std::string_view format, std::span<const TextArgument> arguments);

template <class... Args>
std::string FormatText(std::string_view format, const Args&... arguments) {
    return FormatTextWith(format, std::array<TextArgument, sizeof...(Args)>{arguments...});
}

}  // namespace Corvane::Common
