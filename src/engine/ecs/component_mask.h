/*
 * Keeps a set of small integers as bits in 64-bit words, so that membership, subset and overlap
 * tests take a few word operations.
 */
#pragma once

#include <bit>
#include <cstdint>

#include "engine/core/names.h"

namespace Corvane::Engine {

/// A set of component indices.
class ComponentMask {
public:
    // Indices must stay below this, since no method checks the range. A capacity that is no
    // multiple of 64 would lose its remainder in wordCount.
    static constexpr int capacity = 320;

    bool Has(unsigned index) const { return _words[index / 64] & Bit(index); }
    void Add(unsigned index) { _words[index / 64] |= Bit(index); }
    void Remove(unsigned index) { _words[index / 64] &= ~Bit(index); }

    bool HasAll(const ComponentMask& other) const {
        std::uint64_t missing = 0;
        for (int i = 0; i < wordCount; ++i) missing |= other._words[i] & ~_words[i];
        return missing == 0;
    }

    bool HasAny(const ComponentMask& other) const {
        std::uint64_t shared = 0;
        for (int i = 0; i < wordCount; ++i) shared |= other._words[i] & _words[i];
        return shared != 0;
    }

    bool isEmpty() const { return !HasAny(*this); }

    /// Visits the indices in ascending order.
    template <class Visit>
    void ForEach(Visit visit) const {
        for (int i = 0; i < wordCount; ++i) {
            // Each step clears the lowest set bit of a copy of the word: with i = 1 and bits
            // 0b1100, it visits 66, then 67.
            for (std::uint64_t rest = _words[i]; rest; rest &= rest - 1) visit(i * 64 + std::countr_zero(rest));
        }
    }

    bool operator==(const ComponentMask&) const = default;

private:
    static constexpr int wordCount = capacity / 64;

    static std::uint64_t Bit(unsigned index) { return std::uint64_t{1} << index % 64; }

    std::uint64_t _words[wordCount]{};
};

}  // namespace Corvane::Engine
