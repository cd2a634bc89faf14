/*
 * Generates repeatable pseudo-random numbers from a table of 55 slots. Seeding fills and mixes the
 * table; each draw then advances two indices around it and overwrites one slot, so results depend
 * on the number and order of earlier draws. Saving and loading carry the seed, both indices and
 * the whole table. OrbitalRandom shares a single instance, made on first use.
 */
#include "game_core/random/game_random.h"

#include <stdexcept>

#include "engine/core/name_hash.h"
#include "engine/core/random.h"

namespace Corvane {
namespace {

constexpr int lastIndex = 55;
constexpr std::size_t stateHeaderSize = 3;

std::optional<GameRandom> orbitalRandom;

// Unsigned arithmetic wraps, where signed overflow would be undefined.
int WrappingAdd(int a, int b) { return static_cast<int>(static_cast<unsigned>(a) + static_cast<unsigned>(b)); }
int WrappingSubtract(int a, int b) { return static_cast<int>(static_cast<unsigned>(a) - static_cast<unsigned>(b)); }

// Cycles through 1 to 55: 0 and 55 both lead to 1. Slot 0 is never drawn from.
int NextIndexAfter(int index) { return index % lastIndex + 1; }

}  // namespace

int GameRandom::SubtractModulo(int a, int b) {
    const int difference = WrappingSubtract(a, b);
    // Brings a negative difference back into range: 3 - 5 becomes 2147483645.
    return difference < 0 ? difference + MBIG : difference;
}

void GameRandom::setSeed(int seed) {
    _seed = seed;
    // The clamp is needed because the lowest int has no positive counterpart for abs. The sign is
    // lost, so 5 and -5 give the same sequence.
    int previous = MSEED - std::abs(std::max(seed, -MBIG));
    int next = 1;
    _seedArray[lastIndex] = previous;
    for (int i = 1; i < lastIndex; ++i) {
        // 21 and 55 share no factor, so the steps 21, 42, 8 and so on reach each slot from 1 to 54
        // once.
        _seedArray[21 * i % lastIndex] = next;
        previous = std::exchange(next, SubtractModulo(previous, next));
    }
    for (int round = 0; round < 4; ++round) {
        for (int i = 1; i <= lastIndex; ++i) {
            // Subtracts the slot 31 places ahead, going round the end: slot 1 uses 32, slot 25
            // uses 1.
            _seedArray[i] = SubtractModulo(_seedArray[i], _seedArray[NextIndexAfter(i + 30)]);
        }
    }
    _inext = 0;
    _inextp = 21;
}

void GameRandom::Reseed() { setSeed(static_cast<int>(Random::NextBits())); }

void GameRandom::Reseed(std::string_view seed) { setSeed(static_cast<int>(NameHash(seed).value())); }

std::vector<int> GameRandom::GetState() const {
    std::vector state{_seed, _inext, _inextp};
    for (const int value : _seedArray) state.push_back(value);
    return state;
}

void GameRandom::LoadState(std::span<const int> saveState) {
    const auto isIndex = [](int value) { return value >= 0 && value <= lastIndex; };
    // All checks come before the first write, so a rejected state leaves the generator as it was.
    // Index 0 is valid because seeding leaves _inext there.
    if (saveState.size() != stateHeaderSize + _seedArray.size() || !isIndex(saveState[1]) || !isIndex(saveState[2])) {
        throw std::invalid_argument("GameRandom state was corrupted!");
    }
    _seed = saveState[0];
    _inext = saveState[1];
    _inextp = saveState[2];
    std::ranges::copy(saveState.subspan(stateHeaderSize), _seedArray.begin());
}

int GameRandom::NextSample() {
    _inext = NextIndexAfter(_inext);
    _inextp = NextIndexAfter(_inextp);
    // The cap keeps NextDouble below 1, and with it the upper bounds exclusive.
    return _seedArray[_inext] = std::min(SubtractModulo(_seedArray[_inext], _seedArray[_inextp]), MBIG - 1);
}

int GameRandom::NextInteger(int min, int max) { return WrappingAdd(min, NextInteger(WrappingSubtract(max, min))); }

// Raising the bound by one includes max: 1 and 6 draw from 1 to 6.
int GameRandom::NextRange(int min, int max) { return NextInteger(min, WrappingAdd(max, 1)); }

std::string GameRandom::NextString(std::string_view chars, int length) {
    std::string text(std::max(length, 0), ' ');
    // Overwrites each blank with a drawn character. Empty chars throw unless the length is 0 or
    // less, which draws nothing.
    Choose(chars, text);
    return text;
}

// Braces fix the order of the draws.
Vector2 GameRandom::NextVector2(float xMin, float xMax, float yMin, float yMax) {
    return Vector2{NextFloat(xMin, xMax), NextFloat(yMin, yMax)};
}

Vector3 GameRandom::NextVector3(float xMin, float xMax, float yMin, float yMax, float zMin, float zMax) {
    return Vector3{NextFloat(xMin, xMax), NextFloat(yMin, yMax), NextFloat(zMin, zMax)};
}

GameRandom& OrbitalRandom::Random() { return orbitalRandom ? *orbitalRandom : orbitalRandom.emplace(); }

// Destroys the instance, so a reference obtained from Random must not be kept beyond this call.
void OrbitalRandom::Discard() { orbitalRandom.reset(); }

}  // namespace Corvane
