/*
 * Owns the mixer and lets either a started output or, failing that, RunFrame move it forward,
 * never both.
 */
#include "engine/audio/audio.h"

#include <cmath>
#include <utility>

#include "engine/core/time.h"

namespace Corvane::Engine {

Audio::Audio(AudioOutput* output) : _output(output && output->Start(_mixer) ? output : nullptr) {}

Audio::~Audio() {
    if (_output) _output->Stop();
}

std::vector<float> Audio::StopRecording() {
    return std::exchange(current()._recording, std::nullopt).value_or(std::vector<float>());
}

void Audio::RunFrame() {
    if (_output) return;

    _samplesDue += double{Time::unscaledDeltaTime()} * audioSampleRate;
    const auto count = static_cast<std::size_t>(std::max(0.0, std::round(_samplesDue)));
    // Carries the rounding error into the next frame: a frame of 1/64 s is 689.0625 samples, so
    // 689 are made and 0.0625 stays due.
    _samplesDue -= static_cast<double>(count);
    if (!_recording) return _mixer.Skip(count);

    _recording->resize(_recording->size() + count);
    _mixer.Mix(std::span(*_recording).last(count));
}

}  // namespace Corvane::Engine
