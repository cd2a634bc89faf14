#include "common/sound/sound_player.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/tween/tweens.h"

namespace Corvane::Common {

void SoundPlayer::Fields(FieldList& fields) {
    Sound::Fields(fields);
    fields.Add("sounds", sounds)
        .Add("alternativeSounds", alternativeSounds)
        .Add("endSounds", endSounds)
        .Add("pitchVariation", pitchVariation, "Half the width of the random pitch range")
        .Add("pitch", pitch)
        .Add("playOnStart", playOnStart)
        .Add("bufferSize", bufferSize, "The number of audio sources")
        .Add("timeScaleDependency", timeScaleDependency, "How far the pitch follows slow motion, from 0 to 1");
}

void SoundPlayer::Validate(const ContentNode& node) const {
    node.Require(bufferSize >= 1 && bufferSize <= 64, "bufferSize", "must be from 1 to 64");
}

void SoundPlayer::PlayClip(const AudioClip* sound, bool oneShot) {
    if (Initialize()) PlayClip(sound, volume(), oneShot);
}

void SoundPlayer::PlayClip(const AudioClip* sound, float loudness, bool oneShot) {
    PlayClip(sound, loudness, RandomPitch(), oneShot);
}

void SoundPlayer::PlayClip(const AudioClip* sound, float loudness, float clipPitch, bool oneShot) {
    if (!sound || !Initialize()) return;
    MoveToNextAudio();
    clip() = {loudness, clipPitch};
    audio().setPitch(clipPitch);
    Loudness::SetLoudness(audio(), loudness);
    if (oneShot) {
        audio().PlayOneShot(sound);
    } else {
        audio().setClip(sound);
        audio().Play();
    }
}

void SoundPlayer::PlayRandomClip(const std::vector<AudioClip*>& clips, bool oneShot) {
    if (!clips.empty()) PlayClip(EffectRandom::Pick(clips), oneShot);
}

void SoundPlayer::PlayDelayed(float delay) {
    if (sounds.empty() || !Initialize()) return;
    audio().setClip(EffectRandom::Pick(sounds));
    audio().PlayDelayed(delay);
}

void SoundPlayer::Repeat(float delay, float startDelay) {
    if (_isRepeating || !Initialize()) return;
    _isRepeating = true;
    _repeatDelay = delay;
    _nextClipTime = Audio::clock() + startDelay;
    ApplyVolume();
    if (delay > _nextClipTime - _lastClipTime) _nextClipTime += delay;
}

void SoundPlayer::Stop() {
    if (Initialize()) audio().Stop();
}

void SoundPlayer::OnCreate() {
    Sound::OnCreate();
    for (int i = 1; i < bufferSize; ++i) AddAudioSource();
}

void SoundPlayer::OnFirstUpdate() {
    _ending = false;
    _isRepeating = false;
    if (playOnStart) Play(true);
}

void SoundPlayer::OnUpdate() {
    if (_ending && !isPlaying()) {
        PlayRandomClip(endSounds, true);
        _ending = false;
    }
    if (_isRepeating && _nextClipTime < Audio::clock() + _repeatDelay * 0.5) ScheduleRepetition();
    if (timeScaleDependency > 0) FollowTimeScale();
}

void SoundPlayer::ScheduleRepetition() {
    if (sounds.empty()) return;
    audio().setClip(EffectRandom::Pick(sounds));
    // Following the time scale starts from this pitch.
    clip().pitch = RandomPitch();
    audio().setPitch(clip().pitch);
    audio().PlayScheduled(_nextClipTime);
    _lastClipTime = _nextClipTime;
    _nextClipTime += _repeatDelay;
    MoveToNextAudio();
}

void SoundPlayer::FollowTimeScale() {
    _currentPlaybackSpeed = MoveTowards(_currentPlaybackSpeed, Time::timeScale(), Time::unscaledDeltaTime());
    const float factor = 1 - timeScaleDependency * (1 - _currentPlaybackSpeed);
    for (std::size_t i = 0; i < _audioList.size(); ++i) {
        if (_audioList[i]->isPlaying()) _audioList[i]->setPitch(_currentClips[i].pitch * factor);
    }
}

float SoundPlayer::RandomPitch() const { return EffectRandom::Range(pitch - pitchVariation, pitch + pitchVariation); }

void SoundPlayerWithCrossfade::PlayClip(const AudioClip* sound, float loudness, float clipPitch, bool oneShot) {
    // No clip, no new sound: what plays goes on.
    if (!sound) return;
    if (std::ranges::any_of(_audioList, [](const Ref<AudioSource>& source) { return source->isPlaying(); })) {
        _fadeTween.Restart();
    }
    SoundPlayer::PlayClip(sound, loudness, clipPitch, oneShot);
}

void SoundPlayerWithCrossfade::OnCreate() {
    SoundPlayer::OnCreate();
    constexpr float fadeTime = 0.3f;
    _fadeTween = Tweens::Value(*this, 0.0f, 1, fadeTime, [this](float value) { UpdateFadeTween(value); })
                     .Unscaled()
                     .Kept()
                     .Pause();
}

void SoundPlayerWithCrossfade::UpdateFadeTween(float value) {
    for (std::size_t i = 0; i < _audioList.size(); ++i) {
        if (i != _currentAudioIdx) _audioList[i]->setVolume((1 - value) * _currentClips[i].volume);
    }
}

void SoundSceneInstaller::Fields(FieldList& fields) {
    fields.Require("ingameSoundPlayer", ingameSoundPlayer).Require("uiSoundPlayer", uiSoundPlayer);
}

void SoundSceneInstaller::InstallBindings(Container& container) {
    container.Bind<SoundPlayer>("Ingame").ToInstance(*ingameSoundPlayer);
    container.Bind<SoundPlayer>("UI").ToInstance(*uiSoundPlayer);
}

}  // namespace Corvane::Common
