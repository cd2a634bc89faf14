#pragma once

#include "game_core/loop/injectable_feature.h"

namespace Corvane {

/// Has killed enemies drop experience, and turns gathered experience into levels.
class ExperienceSystem final : public InjectableFeature {
public:
    explicit ExperienceSystem(Contexts& contexts);
};

}  // namespace Corvane
