#pragma once

#include <vector>

#include "engine/core/names.h"

namespace Corvane::Engine {

/// A value over time, through a list of keys. Content writes it as [[time, value], ...] for straight lines between
/// the keys, as {"smooth": [[time, value], ...]} for a rounded curve through them, or as a number for a constant.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
    };

    Curve() = default;
    /// The keys come in order of time.
    explicit Curve(std::vector<Key> keys, bool isSmooth = false) : _keys(std::move(keys)), _isSmooth(isSmooth) {}
    static Curve Constant(float value) { return Curve({{0, value}}); }

    /// Holds the first and the last value outside the keys; 0 without keys.
    float Evaluate(float time) const;
    bool isEmpty() const { return _keys.empty(); }

private:
    float SlopeAt(std::size_t index) const;

    std::vector<Key> _keys;
    bool _isSmooth = false;
};

}  // namespace Corvane::Engine
