#pragma once

#include "game_core/loop/injectable_feature.h"

namespace Corvane {

/// Scatters the orbs of killed enemies, pulls them to the player and clears them with the room.
class PickupsSystem final : public InjectableFeature {
public:
    explicit PickupsSystem(Contexts& contexts);
};

}  // namespace Corvane
