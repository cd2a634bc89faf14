#pragma once

#include "engine/scene/behaviour.h"

namespace Corvane::Engine {

class AudioClip;

/// Plays one clip of its own, and any number of one-shots over it. Volume, pitch and muting apply to all of them,
/// also while they play. Sounds have no place in the world. Disabling the source stops them.
class AudioSource : public Behaviour {
public:
    void Fields(FieldList& fields) override;

    /// The clip and looping count from the next start.
    const AudioClip* clip() const { return _clip; }
    void setClip(const AudioClip* clip) { _clip = clip; }
    bool isLooping() const { return _isLooping; }
    void setLooping(bool isLooping) { _isLooping = isLooping; }

    /// From 0 to 1.
    float volume() const { return _volume; }
    void setVolume(float volume);
    /// The speed of playing; at 0 the sounds wait.
    float pitch() const { return _pitch; }
    void setPitch(float pitch);
    bool isMuted() const { return _isMuted; }
    void setMuted(bool isMuted);

    /// Starts the source's own clip anew. Without a clip nothing plays.
    void Play() { PlayScheduled(0); }
    void PlayDelayed(float seconds);
    /// Starts it at that time of Audio::clock(), to the sample.
    void PlayScheduled(double time);
    void PlayOneShot(const AudioClip* clip);
    void Stop();
    /// Whether its clip or a one-shot plays or is scheduled.
    bool isPlaying() const;

protected:
    void OnDisable() override { Stop(); }
    void OnDestroy() override { Stop(); }

private:
    void ApplySettings();

    const AudioClip* _clip = nullptr;
    float _volume = 1;
    float _pitch = 1;
    bool _isLooping = false;
    bool _isMuted = false;
};

}  // namespace Corvane::Engine
