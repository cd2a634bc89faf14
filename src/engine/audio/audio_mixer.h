#pragma once

#include <cstdint>
#include <mutex>
#include <span>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace Corvane::Engine {

/// Sums the playing clips into one stream that never clips. Safe to call from any thread.
class AudioMixer {
public:
    static constexpr std::size_t maxVoices = 32;

    /// What all voices of one source share.
    struct Settings {
        float volume = 1;
        float pitch = 1;
    };

    /// One playing of a clip, which must outlive it.
    struct Voice {
        int sourceId = 0;
        const AudioClip* clip = nullptr;
        Settings settings;
        bool isOneShot = false;
        bool loops = false;
        /// On the audio clock.
        double startTime = 0;
    };

    AudioMixer() { _playing.reserve(maxVoices); }

    /// A voice that is no one-shot replaces the like voice of its source. When all voices are taken, the oldest
    /// one-shot gives way.
    void Start(const Voice& voice);
    void Stop(int sourceId);
    void Configure(int sourceId, Settings settings);
    /// Also while a voice waits for its start time.
    bool IsPlaying(int sourceId) const;

    /// The audio clock: the seconds of sound made so far.
    double clock() const;

    /// Makes the next samples, each between -1 and 1.
    void Mix(std::span<float> samples);
    /// Passes as much time as Mix would, without making samples.
    void Skip(std::size_t sampleCount);

private:
    struct Playing : Voice {
        /// In samples of the clip.
        double position = 0;
    };

    std::size_t SamplesBeforeStart(const Voice& voice, std::size_t limit) const;
    static void AddTo(std::span<float> samples, const Playing& voice);
    void Limit(std::span<float> samples);
    void Advance(std::size_t sampleCount);

    mutable std::mutex _mutex;
    std::vector<Playing> _playing;
    std::int64_t _sampleCount = 0;
    float _limiterGain = 1;
};

/// A sound device. Between Start and Stop it calls the mixer's Mix, from a thread of its own if it likes.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    /// False when there is no device to play on.
    virtual bool Start(AudioMixer& mixer) = 0;
    virtual void Stop() = 0;
};

}  // namespace Corvane::Engine
