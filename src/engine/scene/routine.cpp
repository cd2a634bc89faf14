/*
 * Steps coroutines across frames on behalf of their owners. Launch runs a routine to its first
 * wait; Update then resumes those whose wait is over and drops those that have ended. A chain of
 * nested routines shares one RoutineState, whose waiting handle is the innermost, so a resume goes
 * straight there and control returns outwards as each one finishes. Stopping just sets a flag, and
 * the coroutine frames are freed later.
 */
#include "engine/scene/routine.h"

#include <optional>

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace Corvane::Engine {

struct RoutineState {
    Ref<Object> owner;
    /// The owner it was started by, also once that has been destroyed.
    const Object* startedBy = nullptr;
    // Owns the outermost frame. Nested routines live in the frames that await them, so destroying
    // this one destroys the chain.
    Routine routine;
    /// The innermost of the nested routines, which is the one that waits.
    Routine::Handle waiting;
    bool isDelayedCall = false;
    bool isStopped = false;
    std::int64_t suspendedInFrame = 0;
    double resumeAtGameTime = 0;
    double resumeAtRealTime = 0;

    bool isRunning() const { return !isStopped && owner; }
};

namespace {

// Frame times add up with rounding; without this a wait of a whole number of frames could take one more.
constexpr double timeTolerance = 1e-6;

void Suspend(Routine::Handle routine, float gameSeconds, float realSeconds) {
    RoutineState& state = *routine.promise().state;
    state.waiting = routine;
    state.suspendedInFrame = Time::frameCount();
    // WaitSeconds(0.5) at game time 10 is due from 10.499999, while its real-time limit has
    // already passed.
    state.resumeAtGameTime = Time::preciseTime() + gameSeconds - timeTolerance;
    state.resumeAtRealTime = Time::realTime() + realSeconds - timeTolerance;
}

bool IsDue(const RoutineState& state) {
    // The frame test makes even a wait of zero seconds last until a later frame.
    return state.suspendedInFrame < Time::frameCount() && Time::preciseTime() >= state.resumeAtGameTime &&
           Time::realTime() >= state.resumeAtRealTime;
}

Routine DelayedCall(float seconds, std::function<void()> callback) {
    co_await WaitSeconds(seconds);
    callback();
}

}  // namespace

Routine::Handle Routine::await_suspend(Handle caller) const {
    _handle.promise().caller = caller;
    // The nested routine needs the shared state before it runs, since its own waits record
    // themselves there. Returning its handle starts it at once.
    _handle.promise().state = caller.promise().state;
    return _handle;
}

void Routine::await_resume() const {
    // Rethrows inside the caller, which can catch the failure or pass it outwards in the same way.
    if (_handle.promise().failure) std::rethrow_exception(_handle.promise().failure);
}

void NextFrame::await_suspend(Routine::Handle routine) const { Suspend(routine, 0, 0); }
void WaitSeconds::await_suspend(Routine::Handle routine) const { Suspend(routine, seconds, 0); }
void WaitRealSeconds::await_suspend(Routine::Handle routine) const { Suspend(routine, 0, seconds); }

Routine WaitUntil(std::function<bool()> condition) {
    while (!condition()) co_await NextFrame();
}

bool RoutineHandle::isRunning() const {
    const auto state = _state.lock();
    return state && state->isRunning();
}

void RoutineHandle::Stop() const {
    if (const auto state = _state.lock()) state->isStopped = true;
}

RoutineHandle Routines::Start(Object& owner, Routine routine) {
    return current().Launch(owner, std::move(routine), false);
}

RoutineHandle Routines::CallAfter(Object& owner, float seconds, std::function<void()> callback) {
    return current().Launch(owner, DelayedCall(seconds, std::move(callback)), true);
}

void Routines::StopAll(const Object& owner) {
    const auto found = current()._routinesOf.find(&owner);
    if (found == current()._routinesOf.end()) return;
    for (RoutineState* state : found->second) {
        // The key may be the address of an owner since destroyed, whose routines have ended anyway.
        if (state->owner.get() == &owner) state->isStopped = true;
    }
}

void Routines::Update() {
    // A resumed routine may start others, which grows the vector. The fixed count leaves those for
    // the next frame, and the state reference holds because the vector stores pointers.
    for (std::size_t i = 0, count = _routines.size(); i < count; ++i) {
        RoutineState& state = *_routines[i];
        if (state.isRunning() && IsDue(state)) Resume(state);
    }
    // Ended routines are removed here rather than in Stop, because a routine may stop itself and
    // its frame must outlast that call.
    std::erase_if(_routines, [&](const auto& state) {
        if (state->isRunning()) return false;
        if (!state->isDelayedCall) {
            const auto found = _routinesOf.find(state->startedBy);
            std::erase(found->second, state.get());
            if (found->second.empty()) _routinesOf.erase(found);
        }
        return true;
    });
}

RoutineHandle Routines::Launch(Object& owner, Routine routine, bool isDelayedCall) {
    // Taken before the move below, which empties the routine.
    const Routine::Handle handle = routine._handle;
    const auto state = std::allocate_shared<RoutineState>(
        RecyclingAllocator<RoutineState>(), RoutineState{&owner, &owner, std::move(routine), handle, isDelayedCall});
    handle.promise().state = state.get();
    _routines.push_back(state);
    if (!isDelayedCall) _routinesOf[&owner].push_back(state.get());
    Resume(*state);
    return RoutineHandle(state);
}

void Routines::Resume(RoutineState& state) {
    state.waiting.resume();
    // The innermost may have finished and its callers run on to another wait, so the outermost
    // decides whether the whole is over.
    if (!state.routine._handle.done()) return;
    state.isStopped = true;
    Log::Guard([&] { state.routine.await_resume(); });
}

}  // namespace Corvane::Engine
