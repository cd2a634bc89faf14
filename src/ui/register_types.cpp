#include "ui/register_types.h"

#include "engine/assets/type_registry.h"
#include "ui/screens/register_screen_types.h"

namespace Corvane {

void RegisterInterfaceTypes(TypeRegistry& types) { RegisterScreenTypes(types); }

}  // namespace Corvane
