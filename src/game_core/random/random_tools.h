#pragma once

#include <array>
#include <bit>
#include <vector>

#include "common/names.h"
#include "engine/core/random.h"

namespace Corvane {

template <class T>
struct AvailableElement {
    T element{};
    bool available = true;
};

/// Elements to pick from at random.
template <class T>
struct AvailableList {
    std::vector<AvailableElement<T>> list;

    /// Any element, whatever its flag.
    const T& GetRandomAvailable() const { return Random::Pick(list).element; }
};

/// The bytes of a RandomStream.
struct RandomState {
    std::array<std::byte, sizeof(RandomStream)> State;
};

namespace SystemRandomExtensions {

inline RandomState Save(const RandomStream& random) { return std::bit_cast<RandomState>(random); }
inline RandomStream Restore(const RandomState& state) { return std::bit_cast<RandomStream>(state); }

}  // namespace SystemRandomExtensions
}  // namespace Corvane
