#pragma once

#include <array>
#include <cstdint>
#include <iterator>
#include <ranges>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/names.h"
#include "engine/core/math.h"

namespace Corvane {

/// A subtractive generator whose state can be saved and restored exactly. Upper bounds are left out, except by
/// NextRange. A plural operation ends in `out`: a buffer to fill, or the quantity to return in a new list.
class GameRandom {
public:
    /// Takes a fresh seed from the engine's random source.
    GameRandom() { Reseed(); }
    explicit GameRandom(int seed) { setSeed(seed); }
    explicit GameRandom(std::string_view seed) { Reseed(seed); }
    explicit GameRandom(std::span<const int> saveState) { LoadState(saveState); }

    int seed() const { return _seed; }
    void setSeed(int seed);
    void Reset() { setSeed(_seed); }
    void Reseed();
    void Reseed(int seed) { setSeed(seed); }
    void Reseed(std::string_view seed);

    std::vector<int> GetState() const;
    /// Throws, and changes nothing, when given anything but what GetState returns.
    void LoadState(std::span<const int> saveState);

    int NextInteger() { return NextSample(); }
    int NextInteger(int max) { return TruncateToInt(NextDouble() * max); }
    int NextInteger(int min, int max);
    int NextRange(int min, int max);
    double NextDouble() { return NextSample() * (1.0 / MBIG); }
    double NextDouble(double min, double max) { return (max - min) * NextDouble() + min; }
    float NextFloat() { return static_cast<float>(NextDouble()); }
    float NextFloat(float min, float max) { return (max - min) * NextFloat() + min; }
    std::uint8_t NextByte() { return NextInteger(256); }
    std::uint8_t NextByte(std::uint8_t max) { return NextInteger(max); }
    std::uint8_t NextByte(std::uint8_t min, std::uint8_t max) { return NextInteger(min, max); }
    bool NextBool() { return NextInteger(2) == 1; }
    std::string NextString(std::string_view chars, int length);
    bool NextProbability(float p) { return p >= 1 || (p > 0 && NextDouble() <= p); }
    /// True in percent + 1 of 101 cases.
    bool NextProbability(int percent) { return percent >= 100 || (percent > 0 && percent >= NextInteger(101)); }
    bool NextOdds(int a, int b) { return NextProbability(static_cast<float>(a) / static_cast<float>(b)); }

    Vector2 NextVector2(float xMin, float xMax, float yMin, float yMax);
    Vector2 NextVector2(float min, float max) { return NextVector2(min, max, min, max); }
    Vector3 NextVector3(float xMin, float xMax, float yMin, float yMax, float zMin, float zMax);
    Vector3 NextVector3(Vector3 min, Vector3 max) { return NextVector3(min.x, max.x, min.y, max.y, min.z, max.z); }
    Vector3 NextVector3(float min, float max) { return NextVector3(Vector3(min), Vector3(max)); }

    int NextIndex(const auto& items) { return NextInteger(static_cast<int>(std::size(items))); }
    /// Throws when there are no items.
    auto Choose(const auto& items) { return items.at(NextIndex(items)); }

    void Shuffle(auto& items) {
        for (int count = static_cast<int>(std::size(items)); count > 1; --count) {
            std::swap(items[NextInteger(count)], items[count - 1]);
        }
    }

    // clang-format off
    auto NextIntegers(auto&& out) { return Many(out, [&] { return NextInteger(); }); }
    auto NextIntegers(int max, auto&& out) { return Many(out, [&] { return NextInteger(max); }); }
    auto NextIntegers(int min, int max, auto&& out) { return Many(out, [&] { return NextInteger(min, max); }); }
    auto NextRanges(int min, int max, auto&& out) { return Many(out, [&] { return NextRange(min, max); }); }
    auto NextDoubles(auto&& out) { return Many(out, [&] { return NextDouble(); }); }
    auto NextDoubles(double min, double max, auto&& out) { return Many(out, [&] { return NextDouble(min, max); }); }
    auto NextFloats(auto&& out) { return Many(out, [&] { return NextFloat(); }); }
    auto NextFloats(float min, float max, auto&& out) { return Many(out, [&] { return NextFloat(min, max); }); }
    auto NextBytes(auto&& out) { return Many(out, [&] { return NextByte(); }); }
    auto NextBytes(std::uint8_t max, auto&& out) { return NextBytes(0, max, out); }
    auto NextBytes(std::uint8_t min, std::uint8_t max, auto&& out) {
        return Many(out, [&] { return NextByte(min, max); });
    }
    auto NextBools(auto&& out) { return Many(out, [&] { return NextBool(); }); }
    auto NextStrings(std::string_view chars, int length, auto&& out) {
        return Many(out, [&] { return NextString(chars, length); });
    }
    auto NextProbabilities(auto chance, auto&& out) { return Many(out, [&] { return NextProbability(chance); }); }
    auto NextOdds(int a, int b, auto&& out) { return Many(out, [&] { return NextOdds(a, b); }); }
    auto Choose(const auto& items, auto&& out) { return Many(out, [&] { return Choose(items); }); }
    // clang-format on

private:
    static constexpr int MBIG = 2147483647;
    static constexpr int MSEED = 161803398;

    static void Many(std::ranges::range auto& buffer, auto draw) {
        for (auto&& value : buffer) value = draw();
    }

    static auto Many(int quantity, auto draw) {
        std::vector<decltype(draw())> values(std::max(quantity, 0));
        Many(values, draw);
        return values;
    }

    static int SubtractModulo(int a, int b);
    int NextSample();

    int _seed = 0;
    int _inext = 0;
    int _inextp = 0;
    /// Counted from 1.
    std::array<int, 56> _seedArray{};
};

/// The shared generator from which enemies draw the angle at which they approach.
class OrbitalRandom {
public:
    static GameRandom& Random();
    /// The next use makes a new generator. A run ends with this, so that the host's seed alone decides the next one.
    static void Discard();

    /// A point of the square around the circle, despite the name.
    static Vector2 insideUnitCircle() { return Random().NextVector2(-1, 1); }
    static int Range(int min, int max) { return Random().NextInteger(min, max); }
    static float Range(float min, float max) { return Random().NextFloat(min, max); }

    static std::vector<int> GetState() { return Random().GetState(); }
    static void SetState(std::span<const int> state) { Random().LoadState(state); }
};

}  // namespace Corvane
