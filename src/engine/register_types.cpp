#include "engine/register_types.h"

#include "engine/assets/type_registry.h"
#include "engine/scene/engine_settings.h"
#include "engine/scene/installers.h"
#include "engine/scene/template.h"

namespace Corvane::Engine {

void RegisterEngineTypes(TypeRegistry& types) {
    types.Add<EngineSettings>();
    types.Add<InstallerList>();
    types.Add<Scene>();
    types.Add<Template>();
}

}  // namespace Corvane::Engine
