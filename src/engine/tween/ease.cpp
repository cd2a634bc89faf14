/*
 * Turns linear progress into eased progress with one formula per curve. Both ends are settled
 * before the switch, because some formulas only come close there: InOutExpo would give 2^-11 at t
 * = 0 instead of 0.
 */
#include "engine/tween/ease.h"

#include <cmath>
#include <numbers>

namespace Corvane::Engine {

float Eased(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;

    constexpr float pi = std::numbers::pi_v<float>;
    constexpr float tenPercentOvershoot = 1.70158f;
    const float left = 1 - t;
    switch (ease) {
        case Ease::Linear:
            break;
        case Ease::OutSine:
            return std::sin(t * pi / 2);
        case Ease::InOutSine:
            return (1 - std::cos(t * pi)) / 2;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1 - left * left;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1 - left * left * left;
        case Ease::InOutCubic:
            return t < 0.5f ? 4 * t * t * t : 1 - 4 * left * left * left;
        case Ease::OutQuart:
            return 1 - left * left * left * left;
        case Ease::InOutExpo:
            // Both halves give 2^-1 = 0.5 in the middle, so the curve has no jump.
            return t < 0.5f ? std::exp2(20 * t - 11) : 1 - std::exp2(20 * left - 11);
        case Ease::OutBack:
            // Passes 1 once 1.70158 * t exceeds left, from about t = 0.37 on.
            return 1 + left * left * (tenPercentOvershoot * t - left);
        case Ease::OutElastic:
            return 1 - std::exp2(-10 * t) * std::cos(t * 20 * pi / 3);
    }
    return t;
}

}  // namespace Corvane::Engine
