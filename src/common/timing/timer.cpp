#include "common/timing/timer.h"

namespace Corvane::Common {
namespace {

Routine RunAfter(std::shared_ptr<Timer::Task> task, float delay, bool timeScaleIndependent) {
    if (timeScaleIndependent) {
        // Without a delay the call comes in the frame that asks for it; on game time it waits for the next.
        if (delay > 0) co_await WaitRealSeconds(delay);
    } else {
        co_await WaitSeconds(delay);
    }
    task->RunCallback();
}

}  // namespace

bool Timer::Task::Abort() {
    if (_isDone || !_routine) return false;
    AbortRoutine(*_routine);
    return true;
}

void Timer::Task::RunCallback() {
    if (const auto callback = std::exchange(_callback, nullptr)) callback();
    _isDone = true;
}

std::shared_ptr<Timer::Task> Timer::InvokeDelayed(float delay, std::function<void()> callback,
                                                  bool timeScaleIndependent) {
    auto task = std::make_shared<Task>(std::move(callback));
    if (Timer* timer = instance())
        task->_routine = Routines::Start(*timer, RunAfter(task, delay, timeScaleIndependent));
    return task;
}

}  // namespace Corvane::Common
