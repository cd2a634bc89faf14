/*
 * Passes a source's requests to the application's mixer under its instanceId and asks the mixer
 * what is playing, keeping no such state itself. Each start sends the settings of that moment; the
 * setters send them again through ApplySettings, which reaches voices already started.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/audio/audio.h"

namespace Corvane::Engine {
namespace {

constexpr float highestPitch = 8;

AudioMixer::Settings SettingsOf(const AudioSource& source) {
    // Clamps again because a volume read from content bypasses setVolume. Muting only zeroes the
    // volume, so the voices move on unheard, while a pitch of 0 or less holds them in place.
    return {.volume = source.isMuted() ? 0 : Clamp01(source.volume()),
            .pitch = source.pitch() > 0 ? std::min(source.pitch(), highestPitch) : 0};
}

}  // namespace

void AudioSource::Fields(FieldList& fields) {
    fields.Add("clip", _clip).Add("volume", _volume).Add("pitch", _pitch).Add("isLooping", _isLooping);
}

void AudioSource::setVolume(float volume) {
    _volume = Clamp01(volume);
    ApplySettings();
}

void AudioSource::setPitch(float pitch) {
    // Kept as given: after setPitch(12), pitch() returns 12 while the mixer gets 8.
    _pitch = pitch;
    ApplySettings();
}

void AudioSource::setMuted(bool isMuted) {
    _isMuted = isMuted;
    ApplySettings();
}

void AudioSource::ApplySettings() { Audio::mixer().Configure(instanceId(), SettingsOf(*this)); }

void AudioSource::PlayDelayed(float seconds) { PlayScheduled(Audio::clock() + seconds); }

void AudioSource::PlayScheduled(double time) {
    // Not being a one-shot, this replaces the source's former clip voice, even one still waiting
    // to start.
    Audio::mixer().Start({.sourceId = instanceId(),
                          .clip = _clip,
                          .settings = SettingsOf(*this),
                          .loops = _isLooping,
                          .startTime = time});
}

void AudioSource::PlayOneShot(const AudioClip* clip) {
    Audio::mixer().Start({.sourceId = instanceId(), .clip = clip, .settings = SettingsOf(*this), .isOneShot = true});
}

void AudioSource::Stop() { Audio::mixer().Stop(instanceId()); }

bool AudioSource::isPlaying() const { return Audio::mixer().IsPlaying(instanceId()); }

}  // namespace Corvane::Engine
