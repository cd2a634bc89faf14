#pragma once

#include <optional>
#include <vector>

#include "engine/audio/audio_mixer.h"
#include "engine/core/service.h"

namespace Corvane::Engine {

/// The application's mixer. A sound device drives it when there is one; otherwise the frames do, in silence.
class Audio : public Service<Audio> {
public:
    /// The output may be null.
    explicit Audio(AudioOutput* output);
    ~Audio();

    /// Seconds on the audio clock, which runs on through a pause.
    static double clock() { return mixer().clock(); }
    static AudioMixer& mixer() { return current()._mixer; }

    /// Without a device, keeps the mix of the frames from now on.
    static void StartRecording() { current()._recording.emplace(); }
    static std::vector<float> StopRecording();

    void RunFrame();

private:
    AudioMixer _mixer;
    AudioOutput* _output;
    std::optional<std::vector<float>> _recording;
    double _samplesDue = 0;
};

}  // namespace Corvane::Engine
