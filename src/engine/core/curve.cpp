/*
 * Finds the two keys around a time and blends their values, either straight or by a cubic whose
 * slopes SlopeAt takes from the neighbouring keys.
 */
#include "engine/core/curve.h"

#include "engine/core/math.h"

namespace Corvane::Engine {

float Curve::Evaluate(float time) const {
    if (_keys.empty()) return 0;
    // Negated so that a NaN time gives the first value instead of reaching the search.
    if (!(time > _keys.front().time)) return _keys.front().value;
    if (time >= _keys.back().time) return _keys.back().value;

    // The checks above bound the search, and keys at equal times are stepped over, so span is
    // above 0.
    std::size_t next = 1;
    while (_keys[next].time <= time) ++next;
    const Key& from = _keys[next - 1];
    const Key& to = _keys[next];
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    if (!_isSmooth) return Lerp(from.value, to.value, t);

    // Zero at t = 0 and t = 1, so the slopes shape the curve without moving it off its keys.
    const float bend = t * (1 - t) * span * ((1 - t) * SlopeAt(next - 1) - t * SlopeAt(next));
    return Lerp(from.value, to.value, t * t * (3 - 2 * t)) + bend;
}

// Flat at the ends and at every peak, so that the curve turns where its keys do.
float Curve::SlopeAt(std::size_t index) const {
    if (index == 0 || index + 1 == _keys.size()) return 0;
    const Key& before = _keys[index - 1];
    const Key& after = _keys[index + 1];
    const float value = _keys[index].value;
    if ((value - before.value) * (after.value - value) <= 0) return 0;
    return (after.value - before.value) / (after.time - before.time);
}

}  // namespace Corvane::Engine
