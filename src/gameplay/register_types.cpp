#include "gameplay/register_types.h"

#include "engine/assets/type_registry.h"

namespace Corvane {

void RegisterGameplayTypes([[maybe_unused]] TypeRegistry& types) {}

}  // namespace Corvane
