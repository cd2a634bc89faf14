#pragma once

#include <vector>

#include "common/sound/sound.h"
#include "engine/scene/installers.h"
#include "engine/tween/tween.h"

namespace Corvane::Common {

/// Plays clips on several sources in turn, so that they do not cut each other off, with a pitch that varies.
/// The game's two are bound under "Ingame" and "UI". A null clip plays nothing.
class SoundPlayer : public Sound {
public:
    std::vector<AudioClip*> sounds;
    std::vector<AudioClip*> alternativeSounds;
    std::vector<AudioClip*> endSounds;
    float pitchVariation = 0;
    float pitch = 1;
    bool playOnStart = false;
    int bufferSize = 1;
    float timeScaleDependency = 0;

    void Fields(FieldList& fields) override;
    void Validate(const ContentNode& node) const override;

    void PlayClip(const AudioClip* sound, bool oneShot);
    void PlayClip(const AudioClip* sound, float loudness, bool oneShot);
    virtual void PlayClip(const AudioClip* sound, float loudness, float clipPitch, bool oneShot);

    void Play(bool oneShot) { PlayRandomClip(sounds, oneShot); }
    void PlayRandomClip(const std::vector<AudioClip*>& clips, bool oneShot);
    void PlayAlternative() { PlayRandomClip(alternativeSounds, true); }
    void PlayDelayed(float delay);
    /// Plays an end sound once the current source has fallen silent.
    void End() { _ending = !endSounds.empty(); }

    /// Plays a clip every delay seconds of the audio clock.
    void Repeat(float delay, float startDelay);
    void StopRepeating() { _isRepeating = false; }

    void Stop();
    bool isPlaying() { return Initialize() && audio().isPlaying(); }

protected:
    void OnCreate() override;
    void OnFirstUpdate() override;

private:
    void OnUpdate() override;
    void ScheduleRepetition();
    void FollowTimeScale();
    float RandomPitch() const;

    bool _ending = false;
    bool _isRepeating = false;
    double _nextClipTime = 0;
    double _lastClipTime = 0;
    double _repeatDelay = 0;
    float _currentPlaybackSpeed = 1;
};

/// Fades its other sources out whenever a new clip starts.
class SoundPlayerWithCrossfade : public SoundPlayer {
public:
    using SoundPlayer::PlayClip;
    void PlayClip(const AudioClip* sound, float loudness, float clipPitch, bool oneShot) override;

protected:
    void OnCreate() override;

private:
    void UpdateFadeTween(float value);

    Tween _fadeTween;
};

/// Binds the scene's two sound players.
class SoundSceneInstaller : public SceneInstaller {
public:
    Ref<SoundPlayer> ingameSoundPlayer;
    Ref<SoundPlayer> uiSoundPlayer;

    void Fields(FieldList& fields) override;
    void InstallBindings(Container& container) override;
};

}  // namespace Corvane::Common
