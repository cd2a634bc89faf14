#pragma once

#include "game_core/loop/injectable_feature.h"

namespace Corvane {

/// Keeps an entity with a cooldown for each of the player's skills, uses them on request, and runs what they start.
class SkillsSystem final : public InjectableFeature {
public:
    explicit SkillsSystem(Contexts& contexts);
};

}  // namespace Corvane
