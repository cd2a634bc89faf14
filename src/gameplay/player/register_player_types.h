#pragma once

#include "engine/assets/type_registry.h"

namespace Corvane {

/// The assets and behaviours of the player, its perks and its skills.
void RegisterPlayerTypes(TypeRegistry& types);

}  // namespace Corvane
