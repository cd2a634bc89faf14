/*
 * Declares the single call that registers the service layer's types.
 */
#pragma once

#include "engine/core/names.h"

namespace Corvane {

namespace Engine {
class TypeRegistry;
}

void RegisterServiceTypes(TypeRegistry& types);

}  // namespace Corvane
