#pragma once

#include "gameplay/register_types.h"

namespace Corvane {

/// Stages and what appears in them: enemies, pickups, pits and chests.
void RegisterStageTypes(TypeRegistry& types);

}  // namespace Corvane
