#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/core/service.h"

namespace Corvane::Engine {

/// The frame clocks, in seconds. All of them are read once, when the frame begins.
class Time : public Service<Time> {
public:
    /// The game clock: scaled time since start-up. It stands still while the time scale is 0.
    static float time() { return static_cast<float>(current()._time); }
    static double preciseTime() { return current()._time; }
    static float deltaTime() { return current()._deltaTime; }

    /// The frame's duration whatever the time scale; a stall counts as a third of a second at most.
    static float unscaledDeltaTime() { return current()._unscaledDeltaTime; }
    static double realTime() { return current()._realTime; }
    static std::int64_t frameCount() { return current()._frameCount; }

    static constexpr float fixedDeltaTime() { return 0.02f; }

    /// A new scale moves the game clock from the next frame on.
    static float timeScale() { return current()._timeScale; }
    static void setTimeScale(float scale) { current()._timeScale = std::max(scale, 0.0f); }

    /// The most that one frame adds to the game clock.
    static float maximumDeltaTime() { return current()._maximumDeltaTime; }
    static void setMaximumDeltaTime(float seconds) {
        current()._maximumDeltaTime = std::max(seconds, fixedDeltaTime());
    }

    void BeginFrame(double realTime);
    void ResetScale();

private:
    static constexpr float longestFrame = 1.0f / 3;

    double _time = 0;
    double _realTime = 0;
    float _deltaTime = 0;
    float _unscaledDeltaTime = 0;
    float _timeScale = 1;
    float _maximumDeltaTime = longestFrame;
    std::int64_t _frameCount = 0;
};

}  // namespace Corvane::Engine
