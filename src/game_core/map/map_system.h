#pragma once

#include "game_core/loop/injectable_feature.h"

namespace Corvane {

/// Loads the scene of the room being played, and reads its spawn points, obstacles and exit into the Game context.
class MapSystem final : public InjectableFeature {
public:
    explicit MapSystem(Contexts& contexts);
};

}  // namespace Corvane
