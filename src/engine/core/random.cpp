/*
 * Draws every number from NextBits, which advances the one state, so the order of calls decides
 * what each caller gets.
 */
#include "engine/core/random.h"

namespace Corvane::Engine {

// A counter run through two multiply-and-shift rounds, so that neighbouring seeds give unrelated runs.
std::uint32_t RandomStream::NextBits() {
    std::uint64_t bits = _state += 0x9E3779B97F4A7C15u;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9u;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EBu;
    return static_cast<std::uint32_t>((bits ^ bits >> 31) >> 32);
}

float RandomStream::Value() { return static_cast<float>(NextBits() >> 8) / 0xFFFFFF; }

int RandomStream::Range(int min, int max) {
    if (max <= min) return min;
    // Subtracting in 64 bits keeps a range wider than int from overflowing.
    const auto count = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    // Scales the 32 bits down to the count: for Range(0, 6), bits of 0x80000000 give 3.
    return static_cast<int>(min + static_cast<std::int64_t>(NextBits() * count >> 32));
}

Vector2 RandomStream::InsideUnitCircle() {
    // Points outside the circle are drawn again, so the number of draws varies.
    while (true) {
        const Vector2 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (SquaredLength(point) <= 1) return point;
    }
}

Vector3 RandomStream::InsideUnitSphere() {
    while (true) {
        const Vector3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (SquaredLength(point) <= 1) return point;
    }
}

}  // namespace Corvane::Engine
