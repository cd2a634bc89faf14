#pragma once

#include "game_core/loop/injectable_feature.h"

namespace Corvane {

/// Makes the player from the stored progress, readies it for each run and each room, and hands it the controls' input.
class PlayerSystem final : public InjectableFeature {
public:
    explicit PlayerSystem(Contexts& contexts);
};

}  // namespace Corvane
