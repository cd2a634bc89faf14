#pragma once

#include "game_core/loop/injectable_feature.h"

namespace Corvane {

/// What happens to items: equipping, upgrading, reloading and the opening of chests.
class ItemsSystem final : public InjectableFeature {
public:
    explicit ItemsSystem(Contexts& contexts);
};

}  // namespace Corvane
