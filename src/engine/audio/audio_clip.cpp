/*
 * Loads a baked WAV file into an AudioClip. Import finds the file by the source's name, ReadWav
 * walks its chunks until it meets samples in the accepted format, and a runtime_error on the way
 * becomes a ContentError that names the source.
 */
#include "engine/audio/audio_clip.h"

#include <fmt/core.h>

#include "engine/assets/content_node.h"
#include "engine/core/files.h"

namespace Corvane::Engine {
namespace {

// Goes from the last byte down, so the hex bytes 44 AC give 0xAC44, which is 44100. The caller
// must make sure that the bytes exist and that size is at most 4.
std::uint32_t LittleEndian(std::string_view bytes, std::size_t offset, std::size_t size) {
    std::uint32_t value = 0;
    while (size-- > 0) value = value << 8 | static_cast<std::uint8_t>(bytes[offset + size]);
    return value;
}

bool IsMono16Bit(std::string_view format) {
    constexpr std::uint32_t plainSamples = 1;
    // The length is tested first because the reads below reach up to byte 15.
    return format.size() >= 16 && LittleEndian(format, 0, 2) == plainSamples && LittleEndian(format, 2, 2) == 1 &&
           LittleEndian(format, 4, 4) == audioSampleRate && LittleEndian(format, 14, 2) == 16;
}

std::vector<std::int16_t> ReadWav(std::string_view bytes) {
    if (bytes.size() < 12 || !bytes.starts_with("RIFF") || bytes.substr(8, 4) != "WAVE") {
        throw std::runtime_error("it is not a WAV file");
    }
    bool hasFormat = false;
    for (std::size_t offset = 12; offset + 8 <= bytes.size();) {
        const std::string_view name = bytes.substr(offset, 4);
        const std::size_t size = LittleEndian(bytes, offset + 4, 4);
        const std::string_view body = bytes.substr(offset + 8, size);
        // substr stops at the end of the file, so a body shorter than its stated size means that
        // the file ends too early.
        if (body.size() < size) throw std::runtime_error("it is cut short");
        if (name == "fmt ") hasFormat = IsMono16Bit(body);
        // A data chunk counts only after an accepted format chunk; otherwise it is skipped and the
        // search ends in the error below.
        if (name == "data" && hasFormat) {
            std::vector<std::int16_t> samples(size / 2);
            for (std::size_t i = 0; i < samples.size(); ++i) {
                samples[i] = static_cast<std::int16_t>(LittleEndian(body, i * 2, 2));
            }
            return samples;
        }
        // Chunks are padded to an even length: one of 5 bytes moves the offset by 8 + 5 + 1 = 14.
        offset += 8 + size + size % 2;
    }
    throw std::runtime_error(fmt::format("it holds no 16-bit mono samples at {} Hz", audioSampleRate));
}

}  // namespace

std::unique_ptr<Asset> AudioClip::Import(const std::filesystem::path& source, const std::filesystem::path& baked) {
    const std::filesystem::path wav = baked / source.filename().replace_extension(".wav");
    try {
        return std::make_unique<AudioClip>(ReadWav(Files::Read(wav)));
    } catch (const std::runtime_error& error) {
        throw ContentError(fmt::format("{}: its baked sound cannot be used: {}", source.string(), error.what()));
    }
}

}  // namespace Corvane::Engine
