#pragma once

#include "engine/core/enum_names.h"

namespace Corvane::Engine {

enum class Ease {
    Linear,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    OutQuart,
    InOutExpo,
    OutBack,
    OutElastic
};
constexpr auto EnumNames(Ease) {
    return std::array{"Linear",   "OutSine",    "InOutSine", "InQuad",    "OutQuad", "InCubic",
                      "OutCubic", "InOutCubic", "OutQuart",  "InOutExpo", "OutBack", "OutElastic"};
}

/// Exactly 0 up to t = 0 and exactly 1 from t = 1 on; OutBack and OutElastic overshoot in between.
float Eased(Ease ease, float t);

}  // namespace Corvane::Engine
