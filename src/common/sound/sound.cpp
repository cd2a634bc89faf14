#include "common/sound/sound.h"

#include <cmath>

#include "engine/assets/fields.h"
#include "engine/core/time.h"
#include "engine/tween/tweens.h"

namespace Corvane::Common {

float Loudness::SetLoudness(AudioSource& source, float loudness) {
    source.setVolume(std::pow(Clamp01(loudness), Exponents::set));
    return source.volume();
}

float Loudness::GetLoudness(const AudioSource& source) { return std::pow(source.volume(), Exponents::get); }

void Sound::Fields(FieldList& fields) { fields.Add("soundType", soundType); }

bool Sound::Initialize() {
    if (std::exchange(_initialized, true)) return !_audioList.empty();
    AudioSource* source = object().Find<AudioSource>();
    if (!source) {
        CvnLogger::LogError("AudioSource component required!", &object());
        return false;
    }
    _audioList = {source};
    _currentClips.resize(1);
    _currentVolume = Loudness::GetLoudness(*source);
    ApplyVolume();
    return true;
}

void Sound::AddAudioSource() {
    if (!Initialize()) return;
    AudioSource& source = object().Add<AudioSource>();
    source.setVolume(audio().volume());
    source.setPitch(audio().pitch());
    _audioList.emplace_back(&source);
    _currentClips.emplace_back();
}

void Sound::ApplyVolume() {
    for (const Ref<AudioSource>& source : _audioList) Loudness::SetLoudness(*source, _currentVolume);
}

void Sound::PlayLoop(const AudioClip* loop) {
    if (Initialize()) PlayLoop(loop, _currentVolume);
}

void Sound::PlayLoop(const AudioClip* loop, float loudness) {
    if (!Initialize()) return;
    audio().setClip(loop);
    audio().setLooping(true);
    audio().setMuted(false);
    Loudness::SetLoudness(audio(), loudness);
    if (_audioList.size() > 1) nextAudio().setMuted(true);
    audio().Play();
}

void Sound::CrossFade(const AudioClip* loop, float time) {
    if (!Initialize()) return;
    if (_audioList.size() == 1) AddAudioSource();
    AudioSource& next = nextAudio();
    next.setClip(loop);
    next.setLooping(true);
    next.setVolume(0);
    next.setMuted(false);
    next.Play();
    Routines::Start(*this, RunCrossFade(time));
}

void Sound::FadeOut(float time) {
    if (!Initialize()) return;
    AudioSource& source = audio();
    Tweens::Value(source, source.volume(), 0, time, [&source](float volume) {
        source.setVolume(volume);
    }).WithEase(Ease::InOutCubic);
}

AudioSource& Sound::SourceAt(std::size_t index) {
    Initialize();
    return *_audioList.at(index);
}

Routine Sound::RunCrossFade(float time) {
    const float target = audio().volume();
    for (float elapsed = Time::deltaTime(); elapsed < time; elapsed += Time::deltaTime()) {
        nextAudio().setVolume(target * elapsed / time);
        audio().setVolume(target * (1 - elapsed / time));
        co_await NextFrame();
    }
    // A fade shorter than a frame would otherwise leave the new loop silent.
    nextAudio().setVolume(target);
    audio().setMuted(true);
    audio().Stop();
    MoveToNextAudio();
}

}  // namespace Corvane::Common
