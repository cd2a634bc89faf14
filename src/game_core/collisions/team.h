#pragma once

#include "engine/assets/reflected.h"

namespace Corvane {

/// A side in the fight. Two entities are on one side when they name the same asset.
class Team : public Asset {};

}  // namespace Corvane
