#pragma once

#include <cstdint>
#include <string>

#include "entity_model/entities.h"

namespace Corvane::Playtest {

/// Counts that the game itself does not keep.
struct Tally {
    int deaths = 0;
    int errors = 0;
};

/// Changes with any entity's id, position or health.
std::uint64_t StateHash(Contexts& contexts);

/// The state of the running game as one line of JSON.
std::string Report(Contexts& contexts, const Tally& tally);

}  // namespace Corvane::Playtest
