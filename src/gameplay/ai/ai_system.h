#pragma once

#include "game_core/loop/injectable_feature.h"

namespace Corvane {

/// The state machine that moves and stops each enemy. It does not shoot: an enemy does that in any state.
class AISystem final : public InjectableFeature {
public:
    explicit AISystem(Contexts& contexts);
};

}  // namespace Corvane
