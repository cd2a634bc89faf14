#pragma once

#include <vector>

#include "common/behaviours/base.h"
#include "engine/audio/audio_source.h"
#include "engine/core/enum_names.h"

namespace Corvane::Common {

/// Volume as the ear takes it: half the loudness sounds half as loud.
class Loudness {
public:
    struct Exponents {
        static constexpr float set = 1.660964f;
        static constexpr float get = 1 / set;
    };

    /// Returns the volume that it set.
    static float SetLoudness(AudioSource& source, float loudness);
    static float GetLoudness(const AudioSource& source);
};

/// Plays loops on the audio sources of its object, and fades between them. Without a source it plays nothing.
class Sound : public Base {
public:
    enum class SoundType { SFX, UI, MUSIC, VO, UI_MENU };
    friend constexpr auto EnumNames(SoundType) { return std::array{"SFX", "UI", "MUSIC", "VO", "UI_MENU"}; }

    /// What a source was last told to play with.
    struct CurrentClipData {
        float volume = 0;
        float pitch = 1;
    };

    SoundType soundType = SoundType::SFX;

    void Fields(FieldList& fields) override;

    /// False when the object has no audio source.
    bool Initialize();
    bool isInitialized() const { return _initialized; }

    const std::vector<Ref<AudioSource>>& audioList() const { return _audioList; }
    AudioSource& audio() { return SourceAt(_currentAudioIdx); }
    AudioSource& nextAudio() { return SourceAt(nextAudioIndex()); }
    CurrentClipData& clip() { return _currentClips.at(_currentAudioIdx); }
    std::size_t nextAudioIndex() const { return _audioList.empty() ? 0 : (_currentAudioIdx + 1) % _audioList.size(); }
    void MoveToNextAudio() { _currentAudioIdx = nextAudioIndex(); }
    void AddAudioSource();

    /// A loudness. It reaches the sources with ApplyVolume or the next play.
    float volume() const { return _currentVolume; }
    void setVolume(float loudness) { _currentVolume = loudness; }
    void ApplyVolume();

    void PlayLoop(const AudioClip* loop);
    void PlayLoop(const AudioClip* loop, float loudness);
    void CrossFade(const AudioClip* loop, float time);
    void FadeOut(float time);

protected:
    void OnCreate() override { Initialize(); }

    std::vector<Ref<AudioSource>> _audioList;
    std::vector<CurrentClipData> _currentClips;
    std::size_t _currentAudioIdx = 0;

private:
    AudioSource& SourceAt(std::size_t index);
    Routine RunCrossFade(float time);

    float _currentVolume = 1;
    bool _initialized = false;
};

}  // namespace Corvane::Common
