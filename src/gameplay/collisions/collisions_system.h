#pragma once

#include "game_core/loop/injectable_feature.h"

namespace Corvane {

/// Turns the contacts of this tick's physics step into hits, picked pickups and shown chests.
class CollisionsSystem final : public InjectableFeature {
public:
    explicit CollisionsSystem(Contexts& contexts);
};

}  // namespace Corvane
