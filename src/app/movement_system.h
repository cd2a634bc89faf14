#pragma once

#include "game_core/loop/injectable_feature.h"

namespace Corvane {

/// Moves and turns every entity once a tick, around the physics step.
class MovementSystem final : public InjectableFeature {
public:
    explicit MovementSystem(Contexts& contexts);
};

}  // namespace Corvane
