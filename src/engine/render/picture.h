#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/core/math.h"

namespace Corvane::Engine {

/// Pixels in memory, row by row from the bottom: four bytes each (red, green, blue, straight alpha) or one.
struct Picture {
    Vector2Int size;
    int channels = 4;
    std::vector<std::uint8_t> bytes;

    Picture() = default;
    /// All bytes are 0.
    explicit Picture(Vector2Int size, int channels = 4);

    /// These throw std::runtime_error, naming the file.
    static Picture LoadPng(const std::filesystem::path& path);
    static Vector2Int SizeOfPng(const std::filesystem::path& path);
    void SavePng(const std::filesystem::path& path) const;

    std::uint8_t* at(int x, int y) { return &bytes[(static_cast<std::size_t>(y) * size.x + x) * channels]; }
    const std::uint8_t* at(int x, int y) const { return &bytes[(static_cast<std::size_t>(y) * size.x + x) * channels]; }
    /// For four channels. A point outside gives the nearest pixel.
    Color ColorAt(Vector2 point) const;
};

}  // namespace Corvane::Engine
