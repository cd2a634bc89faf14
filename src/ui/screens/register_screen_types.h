#pragma once

#include "ui/register_types.h"

namespace Corvane {

/// The part of RegisterInterfaceTypes that makes up the screens, the heads-up display and their widgets.
void RegisterScreenTypes(TypeRegistry& types);

}  // namespace Corvane
