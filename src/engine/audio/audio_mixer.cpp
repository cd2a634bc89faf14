/*
 * Mixes a list of voices into one stream and counts the samples made, which is its clock. Start,
 * Stop and Configure edit the list; Mix adds up the voices, limits the sum and then advances them,
 * while Skip only advances. The public methods defined here hold the mutex for their whole run. It
 * is not recursive, so the private helpers, which run under it, must not call them.
 */
#include "engine/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>

namespace Corvane::Engine {
namespace {

constexpr float limiterCeiling = 0.95f;
// Each sample closes 1/6615 of the gap to full gain, so about 63% of it is closed after 0.15 s.
constexpr float limiterRecoveryPerSample = 1 / (0.15f * audioSampleRate);

}  // namespace

void AudioMixer::Start(const Voice& voice) {
    const std::scoped_lock lock(_mutex);
    if (!voice.isOneShot) {
        std::erase_if(_playing,
                      [&](const Voice& other) { return other.sourceId == voice.sourceId && !other.isOneShot; });
    }
    // Comes after the erase, so starting a missing or empty clip still ends the source's former
    // voice. An empty clip must stay out of the list, since AddTo could not wrap a position in it.
    if (!voice.clip || voice.clip->samples().empty()) return;
    if (_playing.size() == maxVoices) {
        const auto oneShot = std::ranges::find_if(_playing, &Voice::isOneShot);
        // New voices go to the back, so the first match is the oldest. If there is no one-shot,
        // the oldest voice of all gives way.
        _playing.erase(oneShot == _playing.end() ? _playing.begin() : oneShot);
    }
    _playing.push_back({voice});
}

void AudioMixer::Stop(int sourceId) {
    const std::scoped_lock lock(_mutex);
    std::erase_if(_playing, [&](const Voice& voice) { return voice.sourceId == sourceId; });
}

void AudioMixer::Configure(int sourceId, Settings settings) {
    const std::scoped_lock lock(_mutex);
    for (Voice& voice : _playing) {
        if (voice.sourceId == sourceId) voice.settings = settings;
    }
}

bool AudioMixer::IsPlaying(int sourceId) const {
    const std::scoped_lock lock(_mutex);
    return std::ranges::find(_playing, sourceId, &Voice::sourceId) != _playing.end();
}

double AudioMixer::clock() const {
    const std::scoped_lock lock(_mutex);
    return static_cast<double>(_sampleCount) / audioSampleRate;
}

void AudioMixer::Mix(std::span<float> samples) {
    const std::scoped_lock lock(_mutex);
    std::ranges::fill(samples, 0.0f);
    for (const Playing& voice : _playing) AddTo(samples.subspan(SamplesBeforeStart(voice, samples.size())), voice);
    Limit(samples);
    // Must come last: AddTo and SamplesBeforeStart need the positions and the sample count as they
    // were at the start of this block.
    Advance(samples.size());
}

void AudioMixer::Skip(std::size_t sampleCount) {
    const std::scoped_lock lock(_mutex);
    Advance(sampleCount);
}

std::size_t AudioMixer::SamplesBeforeStart(const Voice& voice, std::size_t limit) const {
    // At sample 44100, a start time of 1.5 s leaves 66150 - 44100 = 22050 samples to wait. In a
    // block of 512 that is cut to 512, so the voice adds nothing yet. A time already past gives 0,
    // and the clip still plays from its beginning.
    const double wait = std::round(voice.startTime * audioSampleRate) - static_cast<double>(_sampleCount);
    return wait > 0 ? static_cast<std::size_t>(std::min(wait, static_cast<double>(limit))) : 0;
}

void AudioMixer::AddTo(std::span<float> samples, const Playing& voice) {
    // A voice that stands still would hold its last sample as a steady offset.
    if (voice.settings.pitch <= 0) return;

    const std::vector<std::int16_t>& clip = voice.clip->samples();
    const auto length = static_cast<double>(clip.size());
    const float gain = voice.settings.volume / 32768;
    double position = voice.position;
    for (float& sample : samples) {
        if (position >= length) {
            if (!voice.loops) return;
            // Advance lets the position of a looping voice grow past the clip, so it is wrapped
            // here.
            position = std::fmod(position, length);
        }
        const auto index = static_cast<std::size_t>(position);
        const float here = clip[index];
        // After the last sample, a loop blends towards its first one and any other voice towards
        // silence.
        const float next = index + 1 < clip.size() ? clip[index + 1] : voice.loops ? clip[0] : 0;
        sample += gain * std::lerp(here, next, static_cast<float>(position - static_cast<double>(index)));
        position += voice.settings.pitch;
    }
}

// Turns down at once for a peak and comes back slowly, which keeps the shape of the waves.
void AudioMixer::Limit(std::span<float> samples) {
    for (float& sample : samples) {
        _limiterGain += (1 - _limiterGain) * limiterRecoveryPerSample;
        // A sum of 1.9 sets the gain to 0.5 and comes out at 0.95. The gain is kept between calls,
        // so recovery runs on smoothly across blocks.
        if (std::abs(sample) * _limiterGain > limiterCeiling) _limiterGain = limiterCeiling / std::abs(sample);
        sample *= _limiterGain;
    }
}

void AudioMixer::Advance(std::size_t sampleCount) {
    for (Playing& voice : _playing) {
        // Only the part of the block after the voice's start moves its position.
        const std::size_t played = sampleCount - SamplesBeforeStart(voice, sampleCount);
        voice.position += static_cast<double>(played) * voice.settings.pitch;
    }
    std::erase_if(_playing, [](const Playing& voice) {
        return !voice.loops && voice.position >= static_cast<double>(voice.clip->samples().size());
    });
    _sampleCount += static_cast<std::int64_t>(sampleCount);
}

}  // namespace Corvane::Engine
