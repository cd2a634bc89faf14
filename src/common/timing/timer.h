#pragma once

#include <functional>
#include <memory>

#include "common/behaviours/manager.h"

namespace Corvane::Common {

/// Runs delayed calls, on game time or on real time. They end with the timer's object.
class Timer : public Manager<Timer> {
public:
    class Task {
    public:
        explicit Task(std::function<void()> callback) : _callback(std::move(callback)) {}

        bool isDone() const { return _isDone; }
        /// False when the call has been made or could not be scheduled.
        bool Abort();
        void RunCallback();

    private:
        friend Timer;

        std::optional<RoutineHandle> _routine;
        std::function<void()> _callback;
        bool _isDone = false;
    };

    /// Without a Timer in the scenes this logs an error and the task never runs.
    static std::shared_ptr<Task> InvokeDelayed(float delay, std::function<void()> callback, bool timeScaleIndependent);
    static void AbortRoutine(const RoutineHandle& routine) { routine.Stop(); }
};

}  // namespace Corvane::Common
