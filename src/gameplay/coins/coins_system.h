#pragma once

#include "game_core/loop/injectable_feature.h"

namespace Corvane {

/// Pays for killed enemies and books every AddCoinsRequest.
class CoinsSystem final : public InjectableFeature {
public:
    explicit CoinsSystem(Contexts& contexts);
};

}  // namespace Corvane
