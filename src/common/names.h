#pragma once

#include "engine/core/names.h"

namespace Corvane {
namespace Common {}

// The game names the library's types without a prefix.
using namespace Common;
}  // namespace Corvane
