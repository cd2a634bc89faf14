#pragma once

#include "game_core/loop/injectable_feature.h"

namespace Corvane {

/// One tick of fighting: aims end in attacks, hits are applied, deaths are marked, and then all of it is shown.
class CombatSystem final : public InjectableFeature {
public:
    explicit CombatSystem(Contexts& contexts);
};

}  // namespace Corvane
