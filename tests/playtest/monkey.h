#pragma once

#include <map>

#include "engine/core/random.h"
#include "playtest/driver.h"

namespace Corvane::Playtest {

/// Plays without sense: random touches, back keys, focus changes and uneven frames. It never confirms quitting.
class Monkey {
public:
    Monkey(Driver& driver, std::uint64_t seed) : _driver(driver), _random(seed) {}

    /// Leaves the game in the foreground with no finger down.
    void Run(int frames);

private:
    bool Chance(float share) { return _random.Value() < share; }
    void UseFinger(int finger);
    Vector2 PickPoint();
    double PickFrameTime();

    Driver& _driver;
    RandomStream _random;
    std::map<int, Vector2> _fingers;
    bool _hasFocus = true;
};

}  // namespace Corvane::Playtest
