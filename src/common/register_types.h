#pragma once

#include "common/names.h"

namespace Corvane::Engine {
class TypeRegistry;
}

namespace Corvane::Common {

void RegisterCommonTypes(TypeRegistry& types);

}  // namespace Corvane::Common
