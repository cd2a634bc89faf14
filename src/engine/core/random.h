#pragma once

#include <cstdint>
#include <iterator>

#include "engine/core/math.h"
#include "engine/core/service.h"

namespace Corvane::Engine {

/// A small seedable generator that gives the same numbers everywhere. Effects keep one of their own, so that what
/// is drawn or heard never changes the run.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 0) : _state(seed) {}

    std::uint32_t NextBits();
    /// From 0 to 1, both included.
    float Value();
    /// From min to max - 1; min when the range is empty.
    int Range(int min, int max);
    /// From min to max, both included.
    float Range(float min, float max) { return Lerp(min, max, Value()); }
    Vector2 InsideUnitCircle();
    Vector3 InsideUnitSphere();

private:
    std::uint64_t _state;
};

/// A shared random source, seeded by the host, offered as static functions like the other services.
template <class Source>
class RandomSource : public Service<Source> {
public:
    static std::uint32_t NextBits() { return stream().NextBits(); }
    static float Value() { return stream().Value(); }
    static int Range(int min, int max) { return stream().Range(min, max); }
    static float Range(float min, float max) { return stream().Range(min, max); }
    static Vector2 InsideUnitCircle() { return stream().InsideUnitCircle(); }

    /// An index into a list that is not empty.
    template <class List>
    static int IndexIn(const List& list) {
        return Range(0, static_cast<int>(std::size(list)));
    }

    /// An element of a list; throws when it is empty.
    template <class List>
    static const auto& Pick(const List& list) {
        return list.at(IndexIn(list));
    }

protected:
    explicit RandomSource(std::uint64_t seed) : _stream(seed) {}

private:
    static RandomStream& stream() { return Service<Source>::current()._stream; }

    RandomStream _stream;
};

/// The chance that the rules of the game roll: hits, drops, aim, spawns, rewards.
class Random final : public RandomSource<Random> {
public:
    explicit Random(std::uint64_t seed) : RandomSource(seed) {}
};

/// The chance of what is only heard or shown: clips, pitches, animator parameters, spins. Its own stream on the
/// host's seed, so that an effect that draws more or less never moves the numbers of the run.
class EffectRandom final : public RandomSource<EffectRandom> {
public:
    explicit EffectRandom(std::uint64_t seed) : RandomSource(seed ^ 0xD1B54A32D192ED03u) {}
};

}  // namespace Corvane::Engine
