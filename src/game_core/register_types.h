/*
 * Declares the call that adds the game core's types to a registry.
 */
#pragma once

#include "engine/core/names.h"

namespace Corvane {

namespace Engine {
class TypeRegistry;
}

void RegisterGameCoreTypes(TypeRegistry& types);

}  // namespace Corvane
