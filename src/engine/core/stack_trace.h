#pragma once

#include <string>

#include "engine/core/names.h"

namespace Corvane::Engine {

/// The callers of this function as offsets into their program or library, for addr2line.
std::string StackTrace();

}  // namespace Corvane::Engine
