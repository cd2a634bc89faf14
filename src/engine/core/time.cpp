/*
 * Advances the clocks once per frame.
 */
#include "engine/core/time.h"

namespace Corvane::Engine {

void Time::BeginFrame(double realTime) {
    // A clock that runs backwards counts as no time passed.
    const double elapsed = std::max(realTime - _realTime, 0.0);
    // The cap applies after scaling: by default a two-second stall adds a third of a second.
    const double scaled = std::min<double>(elapsed * _timeScale, _maximumDeltaTime);
    _realTime += elapsed;
    _time += scaled;
    _deltaTime = static_cast<float>(scaled);
    _unscaledDeltaTime = std::min(static_cast<float>(elapsed), longestFrame);
    ++_frameCount;
}

void Time::ResetScale() {
    _timeScale = 1;
    _maximumDeltaTime = longestFrame;
}

}  // namespace Corvane::Engine
