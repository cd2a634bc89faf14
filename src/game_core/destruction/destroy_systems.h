#pragma once

#include "game_core/loop/injectable_feature.h"

namespace Corvane {

/// Ends the entities flagged Destroy, with their views and whatever goes with them, and shows the deaths of the tick.
class DestroySystems final : public InjectableFeature {
public:
    explicit DestroySystems(Contexts& contexts);
};

}  // namespace Corvane
