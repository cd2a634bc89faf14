/*
 * Declares the call that fills a type registry with the gameplay's types.
 */
#pragma once

#include "engine/core/names.h"

namespace Corvane {

namespace Engine {
class TypeRegistry;
}

void RegisterGameplayTypes(TypeRegistry& types);

}  // namespace Corvane
