#pragma once

#include <filesystem>

#include "engine/core/names.h"

namespace Corvane::Engine {

/// The content that this build was made from.
std::filesystem::path DefaultContentFolder();

/// Where the build puts the pictures and sounds that it makes from the content's text sources.
std::filesystem::path DefaultBakedFolder();

}  // namespace Corvane::Engine
