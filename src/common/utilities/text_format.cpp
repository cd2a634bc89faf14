#include "common/utilities/text_format.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/parse.h"

namespace Corvane::Common {
namespace {

std::string FormatByPattern(double value, std::string_view pattern) {
    const std::string_view whole = pattern.substr(0, pattern.find('.'));
    const std::string_view fraction = pattern.substr(std::min(whole.size() + 1, pattern.size()));

    std::string digits = fmt::format("{:.{}f}", std::abs(value), fraction.size());
    for (auto place = fraction.rbegin(); place != fraction.rend() && *place == '#' && digits.back() == '0'; ++place) {
        digits.pop_back();
    }
    if (digits.back() == '.') digits.pop_back();

    const bool isNegative = value < 0 && digits.find_first_not_of("0.") != std::string::npos;
    const std::size_t wanted = std::ranges::count(whole, '0');
    const std::size_t present = std::min(digits.find('.'), digits.size());
    return fmt::format("{}{}{}", isNegative ? "-" : "", std::string(wanted > present ? wanted - present : 0, '0'),
                       digits);
}

std::optional<std::string> FillPlace(std::string_view place, std::span<const TextArgument> arguments) {
    const std::string_view number = place.substr(0, place.find(':'));
    const auto index = ParseNumber<std::size_t>(number);
    if (!index || *index >= arguments.size()) return std::nullopt;
    return arguments[*index].ToText(place.substr(std::min(number.size() + 1, place.size())));
}

}  // namespace

std::string TextArgument::ToText(std::string_view pattern) const {
    return std::visit(
        [pattern]<class T>(const T& value) {
            if constexpr (std::is_arithmetic_v<T>) {
                const auto number = static_cast<double>(value);
                if (!pattern.empty() && std::isfinite(number)) return FormatByPattern(number, pattern);
            }
            return fmt::format("{}", value);
        },
        _value);
}

std::string FormatTextWith(std::string_view format, std::span<const TextArgument> arguments) {
    std::string text;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char letter = format[i];
        if ((letter == '{' || letter == '}') && i + 1 < format.size() && format[i + 1] == letter) {
            ++i;
        } else if (const std::size_t end = letter == '{' ? format.find('}', i) : format.npos; end != format.npos) {
            if (const auto filled = FillPlace(format.substr(i + 1, end - i - 1), arguments)) {
                text += *filled;
                i = end;
                continue;
            }
        }
        text += letter;
    }
    return text;
}

}  // namespace Corvane::Common
