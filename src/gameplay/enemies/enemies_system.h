#pragma once

#include "game_core/loop/injectable_feature.h"

namespace Corvane {

/// Brings the enemies of each wave into the room, keeps count of them and clears them away.
class EnemiesSystem final : public InjectableFeature {
public:
    explicit EnemiesSystem(Contexts& contexts);
};

}  // namespace Corvane
