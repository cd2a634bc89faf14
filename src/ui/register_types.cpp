#include "ui/register_types.h"

#include "engine/assets/type_registry.h"

namespace Corvane {

void RegisterInterfaceTypes([[maybe_unused]] TypeRegistry& types) {}

}  // namespace Corvane
