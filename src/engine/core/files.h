#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/names.h"

/// Whole-file access. Every function throws std::system_error, naming the file, when it fails.
namespace Corvane::Engine::Files {

std::string Read(const std::filesystem::path& path);

/// Replaces the file in one step, after the new bytes have reached the disk: a kill or a full disk leaves either
/// the old file or the new one.
void Replace(const std::filesystem::path& path, std::string_view bytes);

void Append(const std::filesystem::path& path, std::string_view bytes);

}  // namespace Corvane::Engine::Files
