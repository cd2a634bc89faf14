#pragma once

#include <cstdint>

#include "engine/audio/audio_mixer.h"

namespace Corvane::Engine {

/// The system's default sound output.
class SoundDevice : public AudioOutput {
public:
    bool Start(AudioMixer& mixer) override;
    void Stop() override;
    void SetPaused(bool isPaused);

private:
    std::uint32_t _device = 0;
};

}  // namespace Corvane::Engine
