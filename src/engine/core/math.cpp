/*
 * Turns colours to and from hex and compares their brightness, builds angles and rotations, and
 * converts numbers to int without overflow. The functions share no state. ContrastRatio rests on
 * luminance, FromEuler on AngleAxis, and both RoundToInt and SaturatingAdd leave the limits to
 * TruncateToInt.
 */
#include "engine/core/math.h"

#include <fmt/core.h>
#include <glm/gtc/noise.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace Corvane::Engine {

std::optional<Color> Color::FromHex(std::string_view text) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // A character that is not a hex digit stops the parse before the end, and the text is refused.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    // Six digits get an opaque alpha, so one set of shifts serves both forms: "#FF8000" becomes
    // FF8000FF.
    if (text.size() == 7) bits = bits << 8 | 0xFF;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

std::string Color::ToHex(bool withAlpha) const {
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    std::string text = fmt::format("{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b));
    return withAlpha ? fmt::format("{}{:02X}", text, byte(a)) : text;
}

float Color::luminance() const {
    // Undoes the sRGB curve, since the weights below hold only for linear light.
    const auto linear = [](float channel) {
        return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * linear(r) + 0.7152f * linear(g) + 0.0722f * linear(b);
}

float ContrastRatio(const Color& a, const Color& b) {
    const float first = a.luminance();
    const float second = b.luminance();
    // The 0.05 keeps the divisor above zero: white on black gives 1.05 / 0.05 = 21.
    return (std::max(first, second) + 0.05f) / (std::min(first, second) + 0.05f);
}

float MoveTowards(float value, float target, float maxStep) {
    // Returning the target itself prevents overshoot and ends the approach on the exact value.
    if (std::abs(target - value) <= maxStep) return target;
    return value + (target > value ? maxStep : -maxStep);
}

float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    const float lengths = std::sqrt(SquaredLength(from) * SquaredLength(to));
    if (lengths < 1e-15f) return 0;
    // Rounding can carry the cosine just past 1, where acos would give NaN.
    const float angle = glm::degrees(std::acos(std::clamp(glm::dot(from, to) / lengths, -1.0f, 1.0f)));
    return glm::dot(axis, glm::cross(from, to)) >= 0 ? angle : -angle;
}

Quaternion AngleAxis(float degrees, const Vector3& axis) {
    const Vector3 unit = Normalized(axis);
    return unit == Vector3(0) ? Quaternion() : glm::angleAxis(glm::radians(degrees), unit);
}

Quaternion FromEuler(const Vector3& degrees) {
    return Yaw(degrees.y) * AngleAxis(degrees.x, Axis::right) * AngleAxis(degrees.z, Axis::forward);
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
    const Vector3 z = Normalized(forward);
    if (z == Vector3(0)) return {};
    Vector3 x = Normalized(glm::cross(up, z));
    // Looking along up leaves no sideways direction, so another axis that is not parallel to z
    // stands in.
    if (x == Vector3(0)) x = Normalized(glm::cross(std::abs(z.z) < 0.9f ? Axis::forward : Axis::up, z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

int TruncateToInt(double value) {
    using Limits = std::numeric_limits<int>;
    // Casting an out-of-range double to int is undefined, so the clamp comes first.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

int RoundToInt(double value) { return TruncateToInt(std::nearbyint(value)); }

// A double holds the sum of two ints exactly, so 2147483647 + 1 reaches the clamp unwrapped.
int SaturatingAdd(int a, int b) { return TruncateToInt(static_cast<double>(a) + b); }

float PerlinNoise(float x, float y) { return Clamp01(glm::perlin(Vector2(x, y)) * 0.5f + 0.5f); }

}  // namespace Corvane::Engine
