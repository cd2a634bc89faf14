#pragma once

#include "engine/core/names.h"

namespace Corvane {

namespace Engine {
class TypeRegistry;
}

/// Adds the asset and behaviour classes of every folder above the engine.
void RegisterGameTypes(TypeRegistry& types);

}  // namespace Corvane
