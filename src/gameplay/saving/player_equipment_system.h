#pragma once

#include "game_core/loop/injectable_feature.h"

namespace Corvane {

/// Restores the player's items at start-up. Whatever the save holds, the robot ends up with a weapon and an armour.
class PlayerEquipmentSystem final : public InjectableFeature {
public:
    explicit PlayerEquipmentSystem(Contexts& contexts);
};

}  // namespace Corvane
