#pragma once

#include "engine/assets/type_registry.h"

namespace Corvane {

/// The touch controls, and the views of the player and its skills.
void RegisterControlTypes(TypeRegistry& types);

}  // namespace Corvane
