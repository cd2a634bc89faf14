#pragma once

#include <functional>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/tween/ease.h"

namespace Corvane::Engine {

class Timeline;

/// How a loop after the first runs.
enum class Loop { Restart, BackAndForth };
constexpr auto EnumNames(Loop) { return std::array{"Restart", "BackAndForth"}; }

/// Any of the values that can be tweened. A single number stands for all components.
struct TweenValue {
    Vector4 components;

    TweenValue(float value = 0) : components(value) {}
    TweenValue(const Vector2& value) : components(value, 0, 0) {}
    TweenValue(const Vector3& value) : components(value, 0) {}
    TweenValue(const Vector4& value) : components(value) {}
    TweenValue(const Color& value) : components(value.r, value.g, value.b, value.a) {}

    template <class T>
    T As() const {
        if constexpr (std::same_as<T, float>) {
            return components.x;
        } else if constexpr (std::same_as<T, Color>) {
            return {components.x, components.y, components.z, components.w};
        } else {
            return T(components);
        }
    }
};

/// A handle to a tween or a sequence made by Tweens. Once that has ended, every operation does nothing.
///
///     _fade = Tweens::Value(*this, 0.0f, 1.0f, 0.3f, [this](float value) { Show(value); }).Unscaled().Kept().Pause();
///
/// A new tween plays once, eased OutQuad, on the game clock, and ends when it completes. It reads its start value
/// when it first moves, after its delay, and keeps that for every restart.
class Tween {
public:
    static constexpr int forever = -1;

    Tween() = default;

    Tween WithEase(Ease ease) const;
    Tween WithDelay(float seconds) const;
    /// The count is that of the single runs: there and back is two.
    Tween WithLoops(int count, Loop loop = Loop::Restart) const;
    /// Runs on real time, so also during a pause.
    Tween Unscaled(bool isUnscaled = true) const;
    /// Moves in whole fixed steps of the game clock, before the frame's updates.
    Tween OnFixedStep() const;
    /// Stays for another use when it completes.
    Tween Kept() const;
    /// Also ends with this object, for callbacks that use something other than the target.
    Tween OwnedBy(Object& owner) const;
    /// Sets the start value and writes it at once.
    Tween From(TweenValue start) const;
    /// Takes the end value as an offset from the start.
    Tween Relative() const;

    /// When it begins to move, after its delay.
    Tween OnStart(std::function<void()> callback) const;
    /// At the end of every loop.
    Tween OnLoop(std::function<void()> callback) const;
    /// At the end of the last loop, playing forwards.
    Tween OnComplete(std::function<void()> callback) const;

    /// Goes on forwards from where it stands.
    Tween Play() const;
    /// Runs from where it stands to its start, and pauses there.
    Tween PlayBackwards() const;
    Tween Pause() const;
    /// Writes the start value and pauses. One that has never moved writes nothing.
    Tween Rewind() const;
    /// Rewinds and plays, with the delay.
    Tween Restart() const;
    /// Ends it where it stands, without callbacks.
    void Kill() const;

    /// These show with the next step or restart.
    Tween ChangeStart(TweenValue start) const;
    Tween ChangeEnd(TweenValue end) const;
    Tween ChangeDuration(float seconds) const;
    /// Restarts from the target's present value toward a new end.
    Tween RestartToward(TweenValue end) const;
    void setSpeed(float factor) const;

    bool isAlive() const { return timeline() != nullptr; }
    bool isPlaying() const;
    int completedLoops() const;

protected:
    explicit Tween(Timeline& timeline);
    Timeline* timeline() const;

private:
    friend class Tweens;
    friend class TweenSequence;

    template <class Part, class Edit>
    Tween Change(Edit edit) const;

    Ref<Timeline> _timeline;
};

/// Tweens and callbacks laid out in time. A tween that is added, with its ease, delay and loops already set, belongs
/// to the sequence from then on: its own clock and callbacks no longer count.
class TweenSequence : public Tween {
public:
    TweenSequence Insert(float time, Tween tween) const;
    TweenSequence Insert(float time, std::function<void()> callback) const;
    /// After everything added so far.
    TweenSequence Append(Tween tween) const;
    TweenSequence Append(std::function<void()> callback) const;

private:
    friend class Tweens;
    using Tween::Tween;

    float length() const;
};

}  // namespace Corvane::Engine
