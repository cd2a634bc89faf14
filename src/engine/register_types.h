/*
 * Declares the call that adds the engine's own types to a registry.
 */
#pragma once

#include "engine/core/names.h"

namespace Corvane::Engine {

class TypeRegistry;

void RegisterEngineTypes(TypeRegistry& types);

}  // namespace Corvane::Engine
