/*
 * Converts a stored value to the type a caller asks for, and carries values to JSON and back.
 * Bools, numbers and numeric texts pass through double or long on their way to another number
 * type. The trip through JSON loses kinds: FromJson yields no int, float, list of strings or
 * object, so StorageBase rebuilds or converts these afterwards.
 */
#include "common/storage/stored_value.h"

#include <nlohmann/json.hpp>
#include <strings.h>

#include <cmath>
#include <limits>
#include <utility>

#include "common/utilities/text_format.h"
#include "engine/core/parse.h"

namespace Corvane::Common::StoredValues {
namespace {

using Json = nlohmann::ordered_json;

std::optional<double> ToDouble(const StoredValue& value) {
    return std::visit(
        []<class T>(const T& held) -> std::optional<double> {
            if constexpr (std::is_arithmetic_v<T>) return static_cast<double>(held);
            if constexpr (std::same_as<T, std::string>) return ParseNumber<double>(held);
            return std::nullopt;
        },
        value);
}

}  // namespace

std::optional<bool> ToBool(const StoredValue& value) {
    // Text is settled here and never reaches the number test: the number 1 is true, but the text
    // "1" has no bool form.
    if (const auto* text = std::get_if<std::string>(&value)) {
        if (strcasecmp(text->c_str(), "true") == 0) return true;
        if (strcasecmp(text->c_str(), "false") == 0) return false;
        return std::nullopt;
    }
    const std::optional<double> number = ToDouble(value);
    return number ? std::optional(*number != 0) : std::nullopt;
}

std::optional<int> ToInt(const StoredValue& value) {
    const std::optional<std::int64_t> number = ToLong(value);
    return number && std::in_range<int>(*number) ? std::optional(static_cast<int>(*number)) : std::nullopt;
}

std::optional<std::int64_t> ToLong(const StoredValue& value) {
    // A long skips the detour by double, which would round values beyond 2^53.
    if (const auto* number = std::get_if<std::int64_t>(&value)) return *number;
    if (const auto* text = std::get_if<std::string>(&value)) return ParseNumber<std::int64_t>(*text);
    const std::optional<double> number = ToDouble(value);
    // The negated less-than also refuses NaN. Casting a double of 2^63 or more to a long would be
    // undefined.
    if (!number || !(std::abs(*number) < 0x1p63)) return std::nullopt;
    // In the default rounding mode ties go to the even number: 2.5 gives 2 and 3.5 gives 4.
    return static_cast<std::int64_t>(std::nearbyint(*number));
}

std::optional<float> ToFloat(const StoredValue& value) {
    const std::optional<double> number = ToDouble(value);
    return number ? std::optional(static_cast<float>(*number)) : std::nullopt;
}

std::optional<std::string> ToString(const StoredValue& value) {
    return std::visit(
        []<class T>(const T& held) -> std::optional<std::string> {
            if constexpr (std::is_arithmetic_v<T> || std::same_as<T, std::string>) return TextArgument(held).ToText();
            if constexpr (std::same_as<T, std::monostate>) return std::string();
            return std::nullopt;
        },
        value);
}

const char* KindOf(const StoredValue& value) {
    constexpr std::array kinds{"nothing", "bool",   "int",         "long",   "float",
                               "double",  "string", "string list", "object", "collection"};
    // This checks only the count; the names must also follow the order of the variant's types, as
    // index() picks them.
    static_assert(kinds.size() == std::variant_size_v<StoredValue>);
    return kinds[value.index()];
}

Json ToJson(const StoredValue& value) {
    return std::visit(
        []<class T>(const T& held) -> Json {
            if constexpr (std::is_floating_point_v<T>) {
                // By way of its text, a float keeps its own short form and does not gain a double's digits.
                const std::string text = TextArgument(held).ToText();
                // Cast straight to double, 0.1f would be written as 0.10000000149011612. JSON has
                // no infinity or NaN, so these stay text.
                return std::isfinite(held) ? Json(ParseNumber<double>(text).value_or(held)) : Json(text);
            } else if constexpr (std::same_as<T, ObjectEntry>) {
                // The object becomes a text inside the JSON, which UnboxObject parses again.
                // Invalid UTF-8 is replaced, where the default handler would throw.
                return Json{{"type", held.type}, {"json", held.json}}.dump(-1, ' ', true,
                                                                           Json::error_handler_t::replace);
            } else if constexpr (std::same_as<T, StoredCollection>) {
                return *held;
            } else if constexpr (std::same_as<T, std::monostate>) {
                return nullptr;
            } else {
                return held;
            }
        },
        value);
}

StoredValue FromJson(const Json& json) {
    if (json.is_boolean()) return json.get<bool>();
    // Must come before the integer test, which unsigned numbers pass as well: 18446744073709551615
    // does not fit a long and becomes a double.
    if (json.is_number_unsigned() && !std::in_range<std::int64_t>(json.get<std::uint64_t>())) return json.get<double>();
    if (json.is_number_integer()) return json.get<std::int64_t>();
    if (json.is_number()) return json.get<double>();
    if (json.is_string()) return json.get<std::string>();
    if (json.is_structured()) return std::make_shared<const Json>(json);
    return {};
}

}  // namespace Corvane::Common::StoredValues
