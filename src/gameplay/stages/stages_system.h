#pragma once

#include "game_core/loop/injectable_feature.h"

namespace Corvane {

/// The course of a stage: its rooms, their waves, and winning or losing it.
class StagesSystem final : public InjectableFeature {
public:
    explicit StagesSystem(Contexts& contexts);
};

}  // namespace Corvane
