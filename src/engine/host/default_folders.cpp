/*
 * Supplies the default content and baked folders from the constants CONTENT_FOLDER and
 * BAKED_FOLDER.
 */
#include "engine/host/default_folders.h"

namespace Corvane::Engine {

std::filesystem::path DefaultContentFolder() { return CONTENT_FOLDER; }

std::filesystem::path DefaultBakedFolder() { return BAKED_FOLDER; }

}  // namespace Corvane::Engine
