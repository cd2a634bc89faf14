#pragma once

#include <chrono>

#include "engine/core/names.h"

namespace Corvane::Engine {

using TimeSpan = std::chrono::milliseconds;

/// A calendar date and time, counted from the start of 1970.
using DateTime = std::chrono::sys_time<TimeSpan>;

}  // namespace Corvane::Engine
