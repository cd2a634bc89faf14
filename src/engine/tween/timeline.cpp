/*
 * Moves play heads and shows what they stand at. Advance turns frame time into a position, raises
 * the callbacks around the move and calls Seek, which finds the time within one loop and passes it
 * to Show. A value timeline writes an interpolated value there; a sequence seeks the timelines it
 * holds, so their own callbacks stay silent. Callbacks and writers may rewind or kill the timeline
 * in mid-step, which changes the revision and makes the step stop.
 */
#include "engine/tween/timeline.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/core/log.h"

namespace Corvane::Engine {

double Timeline::length() const {
    return loops == Tween::forever ? std::numeric_limits<double>::infinity() : delay + double{duration} * loops;
}

int Timeline::LoopsBefore(double position) const {
    if (!_hasBegun) return 0;
    // An endless timeline has an infinite length and never gets past this line. Without a
    // duration, all loops are complete as soon as the delay is over.
    if (position >= length() - tolerance) return loops;
    // With a delay of 1 and a duration of 2, position 4.999995 already counts as 2 loops thanks to
    // the tolerance.
    return duration > 0 ? std::max(0, TruncateToInt((position - delay + tolerance) / duration)) : 0;
}

void Timeline::Play(Direction direction) {
    _direction = direction;
    // A completed timeline has nothing left to play forwards, and one that has not begun has
    // nothing to play back.
    _isPlaying = direction == Direction::Forwards ? completedLoops() != loops : _hasBegun;
}

void Timeline::Rewind() {
    ++_revision;
    _position = 0;
    _isPlaying = false;
    _hasBegun = false;
    ShowStart();
}

void Timeline::Kill() {
    ++_revision;
    _isKilled = true;
}

bool Timeline::Raise(const std::function<void()>& callback) {
    const int revision = _revision;
    // A copy, since the callback may replace itself.
    if (callback) Log::Guard(std::function(callback));
    return revision == _revision;
}

void Timeline::Advance(float seconds) {
    const double step = double{seconds} * speed;
    if (step <= 0) return;

    if (_direction == Direction::Backwards) {
        if (_position - step > delay + tolerance) return Seek(_position - step);
        return Rewind();
    }

    const int loopsBefore = completedLoops();
    const double position = std::min(_position + step, length());
    // Comes before the first Seek, so the callback can still set up the value that Show reads as
    // the start.
    if (!_hasBegun && position >= delay - tolerance && !Raise(onStart)) return;

    const int revision = _revision;
    Seek(position);
    if (revision != _revision) return;

    const int loopsNow = completedLoops();
    // Raised once a step, even if the step crossed several loops.
    if (loopsNow > loopsBefore && !Raise(onLoop)) return;
    if (loopsNow != loops) return;
    // Cleared before the callback, so that a callback that plays the timeline backwards is noticed
    // below and keeps it alive.
    _isPlaying = false;
    if (Raise(onComplete) && !isKept && !_isPlaying) Kill();
}

void Timeline::Seek(double position) {
    if (position < delay - tolerance) {
        _position = position;
        if (std::exchange(_hasBegun, false)) ShowStart();
        return;
    }

    const int loopsBefore = completedLoops();
    _position = position;
    _hasBegun = true;
    const int loopsNow = completedLoops();
    const bool isComplete = loopsNow == loops;
    // On completion the last loop is shown at its end, not the next at its start: 2 loops of 1
    // second at position 2 give index 1 and time 1.
    const int index = isComplete ? loopsNow - 1 : loopsNow;

    // Finishes the old loop before the new one starts, so that a sequence still reaches the
    // entries near its end.
    if (index > loopsBefore && loop == Loop::Restart) {
        const int revision = _revision;
        Show(duration);
        if (revision != _revision) return;
        ShowStart();
    }
    const float time = isComplete ? duration : static_cast<float>(position - delay - double{duration} * index);
    Show(loop == Loop::BackAndForth && index % 2 == 1 ? duration - time : time);
}

void ValueTimeline::Show(float time) {
    if (!start) start = read().components;
    write(ValueAt(duration > 0 ? Clamp01(time / duration) : 1));
}

void ValueTimeline::ShowStart() {
    if (start) write(*start);
}

Vector4 ValueTimeline::ValueAt(float progress) const {
    if (offsets.empty()) {
        const Vector4 last = isRelative ? *start + end : end;
        return progress < 1 ? Lerp(*start, last, Eased(ease, progress)) : last;
    }
    const float place = progress * static_cast<float>(offsets.size() - 1);
    // Five offsets at progress 0.6 give place 2.4: leg 2, eased at 0.4. The cap lets progress 1
    // end on the last offset. There must be at least two.
    const std::size_t leg = std::min(static_cast<std::size_t>(place), offsets.size() - 2);
    return *start + Vector4(Lerp(offsets[leg], offsets[leg + 1], Eased(ease, place - static_cast<float>(leg))), 0);
}

void SequenceTimeline::Insert(float time, std::unique_ptr<Timeline> tween) {
    if (!tween) return;
    // Read before the move below empties the pointer.
    const double length = tween->length();
    Insert({.time = time, .tween = std::move(tween)}, length);
}

void SequenceTimeline::Insert(float time, std::function<void()> callback) {
    Insert({.time = time, .callback = std::move(callback)}, 0);
}

void SequenceTimeline::Insert(Entry entry, double length) {
    entry.time = std::max(0.0f, entry.time);
    duration = std::max(duration, static_cast<float>(entry.time + length));
    // Entries with equal times stay in the order they were added.
    const auto place = std::ranges::upper_bound(_entries, entry.time, {}, &Entry::time);
    _entries.insert(place, std::move(entry));
}

void SequenceTimeline::Show(float time) {
    const bool isGoingBack = time < _shownTime;
    _shownTime = time;
    if (isGoingBack) Unwind(time);

    const int revisionBefore = revision();
    for (std::size_t i = 0; i < _entries.size() && _entries[i].time <= time + tolerance; ++i) {
        Entry& entry = _entries[i];
        const bool isNew = i >= _begunCount;
        // Counts the entry as begun so that its callback runs once, until Unwind takes it back.
        if (isNew) _begunCount = i + 1;

        if (!entry.tween) {
            if (isNew && entry.callback) Log::Guard(entry.callback);
        } else if (!entry.tween->hasEnded()) {
            const double position = std::max(0.0f, time - entry.time);
            const bool isFinished = position >= entry.tween->length() - tolerance;
            // A finished tween leaves its target to those that follow.
            if (!std::exchange(entry.isFinished, isFinished) || !isFinished) entry.tween->Seek(position);
        }
        if (revision() != revisionBefore) return;
    }
}

void SequenceTimeline::ShowStart() {
    _shownTime = 0;
    // Entry times are at least 0, so -1 takes back every entry that has begun.
    Unwind(-1);
}

// Latest first, so that a value shared by several tweens ends at the start of the earliest.
void SequenceTimeline::Unwind(float time) {
    while (_begunCount > 0 && _entries[_begunCount - 1].time > time + tolerance) {
        Entry& entry = _entries[--_begunCount];
        entry.isFinished = false;
        if (entry.tween && !entry.tween->hasEnded()) entry.tween->Rewind();
    }
}

}  // namespace Corvane::Engine
