#pragma once

#include <vector>

#include "engine/core/math.h"

namespace Corvane::Engine {

class ContentNode;

/// A colour from time 0 to 1. Content writes one colour, a list of evenly spaced colours, or [[time, colour], ...].
struct Gradient {
    struct Key {
        float time = 0;
        Color color;
    };

    /// In order of time. Without any, the gradient is white.
    std::vector<Key> keys;

    Color Evaluate(float time) const;
};

void ReadValue(const ContentNode& node, Gradient& value);

}  // namespace Corvane::Engine
