#pragma once

#include "game_core/loop/injectable_feature.h"

namespace Corvane {

/// Gives items their perks, carries those of equipped items to the owner, and applies the ones that act over time.
class PerksSystem final : public InjectableFeature {
public:
    explicit PerksSystem(Contexts& contexts);
};

}  // namespace Corvane
