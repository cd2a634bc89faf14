#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/assets/reflected.h"

namespace Corvane::Engine {

/// All sound is mono, at this many samples a second.
constexpr int audioSampleRate = 44100;

/// A short sound, which the build makes from a recipe (a .sox file).
class AudioClip : public Asset {
public:
    static constexpr bool isConfiguration = false;

    explicit AudioClip(std::vector<std::int16_t> samples) : _samples(std::move(samples)) {}

    /// Reads the WAV file that was baked from a recipe. Throws ContentError.
    static std::unique_ptr<Asset> Import(const std::filesystem::path& source, const std::filesystem::path& baked);

    const std::vector<std::int16_t>& samples() const { return _samples; }
    float duration() const { return static_cast<float>(_samples.size()) / audioSampleRate; }

private:
    std::vector<std::int16_t> _samples;
};

}  // namespace Corvane::Engine
