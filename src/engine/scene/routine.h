#pragma once

#include <coroutine>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/recycling_allocator.h"
#include "engine/core/service.h"

namespace Corvane::Engine {

struct RoutineState;

/// A function that runs over several frames. It waits with co_await on NextFrame, WaitSeconds, WaitRealSeconds,
/// WaitUntil or another Routine. Take its arguments by value: they must outlive the call.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        RoutineState* state = nullptr;
        Handle caller;
        std::exception_ptr failure;

        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Handle routine) const noexcept {
                if (const Handle caller = routine.promise().caller) return caller;
                return std::noop_coroutine();
            }
        };

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        // Routines start and end many times a second, so their frames are reused.
        static void* operator new(std::size_t size) { return RecyclingAllocator<std::byte>().allocate(size); }
        static void operator delete(void* frame, std::size_t size) {
            RecyclingAllocator<std::byte>().deallocate(static_cast<std::byte*>(frame), size);
        }
    };

    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    ~Routine() {
        if (_handle) _handle.destroy();
    }

    bool await_ready() const { return false; }
    Handle await_suspend(Handle caller) const;
    void await_resume() const;

private:
    friend class Routines;
    explicit Routine(Handle handle) : _handle(handle) {}

    Handle _handle;
};

/// Resumes in the next frame.
struct NextFrame : std::suspend_always {
    void await_suspend(Routine::Handle routine) const;
};

/// Resumes in the first later frame by which this much game time has passed.
struct WaitSeconds : std::suspend_always {
    explicit WaitSeconds(float seconds) : seconds(seconds) {}
    void await_suspend(Routine::Handle routine) const;
    float seconds;
};

/// Like WaitSeconds, whatever the time scale.
struct WaitRealSeconds : std::suspend_always {
    explicit WaitRealSeconds(float seconds) : seconds(seconds) {}
    void await_suspend(Routine::Handle routine) const;
    float seconds;
};

/// Tests the condition now and then once a frame.
Routine WaitUntil(std::function<bool()> condition);

/// Names a started routine or a delayed call.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool isRunning() const;
    void Stop() const;

private:
    friend class Routines;
    explicit RoutineHandle(std::weak_ptr<RoutineState> state) : _state(std::move(state)) {}

    std::weak_ptr<RoutineState> _state;
};

/// Steps the routines and delayed calls. Each belongs to an owner and ends with it.
class Routines : public Service<Routines> {
public:
    /// Runs the routine up to its first wait. A behaviour's routines also end when its object is deactivated.
    static RoutineHandle Start(Object& owner, Routine routine);

    /// Calls back after this much game time, also when the owner's object has been deactivated since.
    static RoutineHandle CallAfter(Object& owner, float seconds, std::function<void()> callback);

    /// Ends the owner's routines, but not its delayed calls.
    static void StopAll(const Object& owner);

    void Update();

private:
    RoutineHandle Launch(Object& owner, Routine routine, bool isDelayedCall);
    static void Resume(RoutineState& state);

    std::vector<std::shared_ptr<RoutineState>> _routines;
    /// The routines that StopAll ends, by the owner that started them, so that it need not look through them all.
    std::unordered_map<const Object*, std::vector<RoutineState*>> _routinesOf;
};

}  // namespace Corvane::Engine
