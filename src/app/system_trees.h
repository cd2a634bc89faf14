#pragma once

#include "game_core/loop/injectable_feature.h"

namespace Corvane {

/// All the rules of the game, in the order of one tick. A change is seen in the same tick by the systems after the
/// one that made it, and in the next by those before.
class FixedStepSystems final : public InjectableFeature {
public:
    explicit FixedStepSystems(Contexts& contexts);
};

/// Moves the views between the last two ticks, once a frame.
class VariableStepSystems final : public InjectableFeature {
public:
    explicit VariableStepSystems(Contexts& contexts);
};

}  // namespace Corvane
