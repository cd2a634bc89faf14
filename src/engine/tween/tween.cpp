/*
 * Gives chained calls a handle to a timeline that may end at any moment. Operations look the
 * timeline up again through timeline(), which yields null once it has ended, and then do nothing.
 * Most go through Change, whose Part type limits an edit to one kind of timeline: WithEase on a
 * sequence has no effect. TweenSequence takes tweens over from Tweens and places them in its own
 * timeline.
 */
#include "engine/tween/tween.h"

#include <algorithm>

#include "engine/tween/timeline.h"
#include "engine/tween/tweens.h"

namespace Corvane::Engine {

Tween::Tween(Timeline& timeline) : _timeline(&timeline) {}

Timeline* Tween::timeline() const {
    Timeline* timeline = _timeline.get();
    return timeline && !timeline->hasEnded() ? timeline : nullptr;
}

template <class Part, class Edit>
Tween Tween::Change(Edit edit) const {
    // A setter that runs during the edit may assign to this very handle.
    const Tween handle = *this;
    // The cast gives null both for an ended timeline and for one of another kind, so the edit is
    // skipped in either case.
    if (Part* part = dynamic_cast<Part*>(timeline())) edit(*part);
    return handle;
}

Tween Tween::WithEase(Ease ease) const {
    return Change<ValueTimeline>([&](auto& tween) { tween.ease = ease; });
}

Tween Tween::WithDelay(float seconds) const {
    return Change<Timeline>([&](auto& tween) { tween.delay = std::max(seconds, 0.0f); });
}

Tween Tween::WithLoops(int count, Loop loop) const {
    return Change<Timeline>([&](auto& tween) {
        // A count of -5 becomes forever, and 0 becomes 1.
        tween.loops = count < 0 ? forever : std::max(count, 1);
        tween.loop = loop;
    });
}

Tween Tween::Unscaled(bool isUnscaled) const {
    // There is one clock setting, so the later of this and OnFixedStep wins, even when isUnscaled
    // is false.
    return Change<Timeline>([&](auto& tween) { tween.clock = isUnscaled ? TweenClock::Real : TweenClock::Game; });
}

Tween Tween::OnFixedStep() const {
    return Change<Timeline>([](auto& tween) { tween.clock = TweenClock::FixedStep; });
}

Tween Tween::Kept() const {
    return Change<Timeline>([](auto& tween) { tween.isKept = true; });
}

Tween Tween::OwnedBy(Object& owner) const {
    return Change<Timeline>([&](auto& tween) { tween.owner = &owner; });
}

Tween Tween::From(TweenValue start) const {
    return Change<ValueTimeline>([&](auto& tween) {
        // Stored before the write; with a start in place, Show no longer reads one from the
        // target.
        tween.start = start.components;
        tween.write(start);
    });
}

Tween Tween::Relative() const {
    return Change<ValueTimeline>([](auto& tween) { tween.isRelative = true; });
}

Tween Tween::OnStart(std::function<void()> callback) const {
    return Change<Timeline>([&](auto& tween) { tween.onStart = std::move(callback); });
}

Tween Tween::OnLoop(std::function<void()> callback) const {
    return Change<Timeline>([&](auto& tween) { tween.onLoop = std::move(callback); });
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    return Change<Timeline>([&](auto& tween) { tween.onComplete = std::move(callback); });
}

Tween Tween::Play() const {
    return Change<Timeline>([](auto& tween) { tween.Play(Timeline::Direction::Forwards); });
}

Tween Tween::PlayBackwards() const {
    return Change<Timeline>([](auto& tween) { tween.Play(Timeline::Direction::Backwards); });
}

Tween Tween::Pause() const {
    return Change<Timeline>([](auto& tween) { tween.Pause(); });
}

Tween Tween::Rewind() const {
    return Change<Timeline>([](auto& tween) { tween.Rewind(); });
}

// The rewind has to come first: Play alone leaves a completed timeline paused.
Tween Tween::Restart() const { return Rewind().Play(); }

void Tween::Kill() const {
    if (Timeline* tween = timeline()) tween->Kill();
}

Tween Tween::ChangeStart(TweenValue start) const {
    return Change<ValueTimeline>([&](auto& tween) { tween.start = start.components; });
}

Tween Tween::ChangeEnd(TweenValue end) const {
    return Change<ValueTimeline>([&](auto& tween) { tween.end = end.components; });
}

Tween Tween::ChangeDuration(float seconds) const {
    return Change<ValueTimeline>([&](auto& tween) { tween.duration = std::max(0.0f, seconds); });
}

Tween Tween::RestartToward(TweenValue end) const {
    // The present value has to be read before Restart, whose rewind writes the start value. That
    // way the rewind writes back what is already there and the target does not jump.
    return Change<ValueTimeline>([](auto& tween) { tween.start = tween.read().components; }).ChangeEnd(end).Restart();
}

void Tween::setSpeed(float factor) const {
    // At 0 the play head stands still, since Advance ignores empty steps. Running back is left to
    // PlayBackwards.
    if (Timeline* tween = timeline()) tween->speed = std::max(0.0f, factor);
}

bool Tween::isPlaying() const { return isAlive() && timeline()->isPlaying(); }

int Tween::completedLoops() const { return isAlive() ? timeline()->completedLoops() : 0; }

TweenSequence TweenSequence::Insert(float time, Tween tween) const {
    if (!tween.isAlive()) return *this;
    // Its infinite length would become the duration of the sequence.
    if (tween.timeline()->loops == forever) throw std::invalid_argument("A sequence cannot hold an endless tween");
    // The tween is taken inside the edit, so it stays with Tweens if the sequence has already
    // ended.
    Change<SequenceTimeline>([&](auto& sequence) { sequence.Insert(time, Tweens::Take(*tween.timeline())); });
    return *this;
}

TweenSequence TweenSequence::Insert(float time, std::function<void()> callback) const {
    Change<SequenceTimeline>([&](auto& sequence) { sequence.Insert(time, std::move(callback)); });
    return *this;
}

// The length is the latest end so far, not that of the last insertion: after a tween over 0 to 3
// and another over 1 to 2, the next starts at 3.
TweenSequence TweenSequence::Append(Tween tween) const { return Insert(length(), tween); }

TweenSequence TweenSequence::Append(std::function<void()> callback) const {
    return Insert(length(), std::move(callback));
}

// Covers a single loop of the sequence, without its delay.
float TweenSequence::length() const { return isAlive() ? timeline()->duration : 0; }

}  // namespace Corvane::Engine
