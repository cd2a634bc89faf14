#pragma once

#include <memory>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/service.h"
#include "engine/tween/tween.h"

namespace Corvane::Engine {

class Transform;
enum class TweenClock;

/// A swing out and back that dies down.
struct PunchShape {
    Vector3 strength;
    /// Swings per second.
    int vibrato = 10;
    /// How far it swings to the other side, from 0 to 1.
    float elasticity = 1;
};

/// A random trembling that dies down.
struct ShakeShape {
    Vector3 strength;
    /// Swings per second.
    int vibrato = 10;
    /// How many degrees a swing may stray from the opposite of the one before.
    float randomness = 90;
};

/// Makes and runs tweens. The first argument is always the tween's target: the tween ends, silently, with it.
class Tweens : public Service<Tweens> {
public:
    Tweens();
    ~Tweens();

    /// Moves a float, Vector2, Vector3 or Color from its value at the first step to the end.
    template <class Get, class Set>
    static Tween To(Object& target, Get get, Set set, TweenValue end, float duration) {
        using T = std::remove_cvref_t<decltype(get())>;
        return Add(
            target, [get] { return TweenValue(get()); }, [set](const TweenValue& value) { set(value.As<T>()); }, end,
            duration);
    }

    /// Hands each value between two ends to a function.
    template <class T, class Set>
    static Tween Value(Object& target, const T& start, const std::type_identity_t<T>& end, float duration, Set set) {
        const auto last = std::make_shared<T>(start);
        const auto remember = [last, set](const T& value) { set(*last = value); };
        return To(
            target, [last] { return *last; }, remember, end, duration);
    }

    template <class Get, class Set>
    static Tween Punch(Object& target, Get get, Set set, const PunchShape& shape, float duration) {
        return Through(To(target, get, set, {}, duration), OffsetsOf(shape, duration));
    }

    template <class Get, class Set>
    static Tween Shake(Object& target, Get get, Set set, const ShakeShape& shape, float duration) {
        return Through(To(target, get, set, {}, duration), OffsetsOf(shape, duration));
    }

    static TweenSequence Sequence(Object& target);

    static Tween Move(Transform& target, const Vector3& end, float duration);
    static Tween MoveLocalY(Transform& target, float end, float duration);
    static Tween Scale(Transform& target, TweenValue end, float duration);
    static Tween PunchScale(Transform& target, const PunchShape& shape, float duration);
    static Tween ShakePosition(Transform& target, const ShakeShape& shape, float duration);
    /// Goes in straight lines through two or more points, at a mean speed in units per second. move gets each
    /// position, and the leg that it is on as a vector.
    static Tween MoveAlong(Object& target, std::vector<Vector3> points, float speed,
                           std::function<void(const Vector3&, const Vector3&)> move);

    /// Ends all tweens of a target, as when it goes back to its pool.
    static void KillAll(const Object& target);

    void RunFixedSteps();
    void RunFrame();

private:
    friend TweenSequence;

    static Tween Add(Object& target, std::function<TweenValue()> read, std::function<void(const TweenValue&)> write,
                     TweenValue end, float duration);
    static Timeline& Add(Object& target, std::unique_ptr<Timeline> timeline);
    static std::unique_ptr<Timeline> Take(Timeline& timeline);
    static Tween Through(Tween tween, std::vector<Vector3> offsets);
    static std::vector<Vector3> OffsetsOf(const PunchShape& shape, float duration);
    static std::vector<Vector3> OffsetsOf(const ShakeShape& shape, float duration);

    template <class SecondsOf>
    void Advance(SecondsOf secondsOf);

    /// Null where a sequence has taken one.
    std::vector<std::unique_ptr<Timeline>> _timelines;
    RandomStream _random;
    double _unsteppedTime = 0;
};

}  // namespace Corvane::Engine
