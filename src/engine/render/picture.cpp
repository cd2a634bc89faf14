/*
 * Reads, writes and samples pictures through stb, turning the rows over on the way in and out
 * because files start at the top and a Picture at the bottom. Failures of stb become exceptions
 * that name the file.
 */
#include "engine/render/picture.h"

#include <fmt/core.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/files.h"

namespace Corvane::Engine {
namespace {

[[noreturn]] void FailReading(const std::filesystem::path& path) {
    throw std::runtime_error(fmt::format("Cannot read the picture {}: {}", path.string(), stbi_failure_reason()));
}

}  // namespace

Picture::Picture(Vector2Int size, int channels)
    : size(size), channels(channels), bytes(static_cast<std::size_t>(size.x) * size.y * channels) {}

Picture Picture::LoadPng(const std::filesystem::path& path) {
    Vector2Int size;
    const std::unique_ptr<stbi_uc, void (*)(void*)> rows(stbi_load(path.c_str(), &size.x, &size.y, nullptr, 4),
                                                         stbi_image_free);
    if (!rows) FailReading(path);
    Picture picture(size);
    const std::size_t stride = size.x * 4;
    // Of 3 rows, the file's row 0 goes to row 2. Loading asked for 4 channels whatever the file
    // has, hence the fixed stride.
    for (int y = 0; y < size.y; ++y) std::copy_n(rows.get() + y * stride, stride, picture.at(0, size.y - 1 - y));
    return picture;
}

Vector2Int Picture::SizeOfPng(const std::filesystem::path& path) {
    Vector2Int size;
    if (!stbi_info(path.c_str(), &size.x, &size.y, nullptr)) FailReading(path);
    return size;
}

void Picture::SavePng(const std::filesystem::path& path) const {
    std::string file;
    const auto append = [](void* text, void* data, int count) {
        static_cast<std::string*>(text)->append(static_cast<const char*>(data), count);
    };
    // Starting at the last row with a negative stride writes the top row first. Encoding goes to
    // memory, so a failure here leaves the file at the path untouched.
    if (!stbi_write_png_to_func(append, &file, size.x, size.y, channels, at(0, size.y - 1), -size.x * channels)) {
        throw std::runtime_error(fmt::format("Cannot encode the picture {}", path.string()));
    }
    Files::Replace(path, file);
}

Color Picture::ColorAt(Vector2 point) const {
    // The conversion cuts off the fraction: in a picture 4 wide, x = 2.7 reads pixel 2 and x = 9
    // reads pixel 3.
    const Vector2Int pixel = glm::clamp(point, Vector2(0), Vector2(size - 1));
    const std::uint8_t* value = at(pixel.x, pixel.y);
    return {value[0] / 255.0f, value[1] / 255.0f, value[2] / 255.0f, value[3] / 255.0f};
}

}  // namespace Corvane::Engine
