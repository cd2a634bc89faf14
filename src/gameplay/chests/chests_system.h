#pragma once

#include "game_core/loop/injectable_feature.h"

namespace Corvane {

/// Puts a chest before a stage's last exit, has it shown when it is touched and hands out its reward.
class ChestsSystem final : public InjectableFeature {
public:
    explicit ChestsSystem(Contexts& contexts);
};

}  // namespace Corvane
