#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/tween/tween.h"

namespace Corvane::Engine {

enum class TweenClock { Game, Real, FixedStep };

/// What a Tween handle names: a play head that runs through a delay and then through loops of some duration.
class Timeline : public Object {
public:
    enum class Direction { Forwards, Backwards };

    Ref<Object> target;
    Ref<Object> owner;
    TweenClock clock = TweenClock::Game;

private:
    // Each frame walks every timeline, paused ones too, and reads only these and those above, which share a cache
    // line.
    bool _isPlaying = true;
    bool _isKilled = false;

public:
    float duration = 0;
    float delay = 0;
    float speed = 1;
    int loops = 1;
    Loop loop = Loop::Restart;
    bool isKept = false;
    std::function<void()> onStart;
    std::function<void()> onLoop;
    std::function<void()> onComplete;

    bool hasEnded() const { return _isKilled || !target || !owner; }
    bool isPlaying() const { return _isPlaying; }
    int completedLoops() const { return LoopsBefore(_position); }
    /// The delay and all loops.
    double length() const;

    void Play(Direction direction);
    void Pause() { _isPlaying = false; }
    void Rewind();
    void Kill();

    void Advance(float seconds);
    /// Puts the play head somewhere, without raising this timeline's own callbacks.
    void Seek(double position);

protected:
    /// Sums of frame times fall short of a round duration by about this much.
    static constexpr double tolerance = 1e-5;

    /// Shows the state at a time within one loop.
    virtual void Show(float time) = 0;
    virtual void ShowStart() = 0;

    /// Changes when a callback rewinds or kills the timeline, which ends the step that raised it.
    int revision() const { return _revision; }

private:
    int LoopsBefore(double position) const;
    bool Raise(const std::function<void()>& callback);

    double _position = 0;
    int _revision = 0;
    Direction _direction = Direction::Forwards;
    bool _hasBegun = false;
};

/// Moves one value from its start to its end, or through a list of offsets from its start.
class ValueTimeline final : public Timeline {
public:
    std::function<TweenValue()> read;
    std::function<void(const TweenValue&)> write;
    std::optional<Vector4> start;
    Vector4 end;
    /// Evenly spread over the duration, each eased on its own.
    std::vector<Vector3> offsets;
    Ease ease = Ease::OutQuad;
    bool isRelative = false;

private:
    void Show(float time) override;
    void ShowStart() override;
    Vector4 ValueAt(float progress) const;
};

class SequenceTimeline final : public Timeline {
public:
    void Insert(float time, std::unique_ptr<Timeline> tween);
    void Insert(float time, std::function<void()> callback);

private:
    struct Entry {
        float time = 0;
        std::unique_ptr<Timeline> tween;
        std::function<void()> callback;
        bool isFinished = false;
    };

    void Insert(Entry entry, double length);
    void Show(float time) override;
    void ShowStart() override;
    void Unwind(float time);

    /// In order of time.
    std::vector<Entry> _entries;
    std::size_t _begunCount = 0;
    float _shownTime = 0;
};

}  // namespace Corvane::Engine
