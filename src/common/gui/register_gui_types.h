#pragma once

#include "common/register_types.h"

namespace Corvane::Common {

/// The part of RegisterCommonTypes that builds on the widgets.
void RegisterGuiTypes(TypeRegistry& types);

}  // namespace Corvane::Common
