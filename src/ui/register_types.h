/*
 * Declares the call that adds the interface's classes to a type registry.
 */
#pragma once

#include "engine/core/names.h"

namespace Corvane {

namespace Engine {
class TypeRegistry;
}

void RegisterInterfaceTypes(TypeRegistry& types);

}  // namespace Corvane
