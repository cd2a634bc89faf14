#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/names.h"

// Space is left-handed: x right, y up, z forward. Angles are in degrees; a positive yaw turns +z toward +x.
namespace Corvane::Engine {

using Vector2 = glm::vec2;
using Vector2Int = glm::ivec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

namespace Axis {
inline const Vector3 right{1, 0, 0};
inline const Vector3 up{0, 1, 0};
inline const Vector3 forward{0, 0, 1};
}  // namespace Axis

/// An sRGB colour with straight alpha, each channel from 0 to 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// Reads "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> FromHex(std::string_view text);
    /// "RRGGBB", or "RRGGBBAA" with alpha.
    std::string ToHex(bool withAlpha = false) const;

    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// How bright it looks, from 0 for black to 1 for white, as the web's accessibility guidelines weigh it.
    float luminance() const;
    Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
};

/// From 1, for two colours that look equally bright, to 21 for black and white. Text that reaches 4.5 against its
/// background reads well.
float ContrastRatio(const Color& a, const Color& b);

/// An axis-aligned rectangle.
struct Rect {
    Vector2 min;
    Vector2 max;

    Vector2 size() const { return max - min; }
    Vector2 center() const { return (min + max) * 0.5f; }
    bool Contains(Vector2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    bool operator==(const Rect&) const = default;
};

inline float Clamp01(float value) { return value > 0 ? (value < 1 ? value : 1) : 0; }

/// Not clamped: t outside 0 to 1 extrapolates.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

inline Color Lerp(const Color& from, const Color& to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

/// Where value lies between from and to, clamped; 0 when they are equal.
inline float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float MoveTowards(float value, float target, float maxStep);

template <class Vector>
float SquaredLength(const Vector& vector) {
    return glm::dot(vector, vector);
}

/// The unit vector, or zero for a vector too short to have a direction.
template <class Vector>
Vector Normalized(const Vector& vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : Vector(0);
}

inline bool NearlyEqual(const Vector3& a, const Vector3& b) { return SquaredLength(a - b) < 1e-10f; }

/// The vector laid on the ground plane.
inline Vector3 Flattened(const Vector3& vector) { return {vector.x, 0, vector.z}; }

/// The angle between two directions, negative when the turn from the first to the second runs against the axis.
float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis = Axis::up);

Quaternion AngleAxis(float degrees, const Vector3& axis);
inline Quaternion Yaw(float degrees) { return AngleAxis(degrees, Axis::up); }
/// Turns about z, then x, then y.
Quaternion FromEuler(const Vector3& degrees);
Quaternion LookRotation(const Vector3& forward, const Vector3& up = Axis::up);

/// Toward zero. Values beyond the range of int saturate, and NaN gives 0.
int TruncateToInt(double value);
/// To the nearest, halves to the even neighbour; saturates like TruncateToInt.
int RoundToInt(double value);
int SaturatingAdd(int a, int b);

/// Smooth noise from 0 to 1.
float PerlinNoise(float x, float y);

}  // namespace Corvane::Engine
