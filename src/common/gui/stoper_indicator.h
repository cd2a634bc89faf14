#pragma once

#include "common/timing/timer.h"
#include "engine/core/date_time.h"
#include "engine/widgets/label.h"

namespace Corvane::Common {

/// Counts down in whole minutes of real time, rounded up, as "hh:mm". It counts on until its owner hides it.
class StoperIndicator : public Behaviour {
public:
    void Fields(FieldList& fields) override;

    /// The target is on the SteadyCalendar.
    void SetTime(DateTime target);
    void SetTime(int seconds);
    void SetActive(bool isActive) { object().setActive(isActive); }

private:
    void OnDisable() override { CancelStep(); }
    void OnDestroy() override { CancelStep(); }

    void Show(int minutes, int secondsToNextStep);
    void CancelStep();

    Ref<Label> _timerText;
    std::shared_ptr<Timer::Task> _timerTask;
    int _minutes = 0;
};

}  // namespace Corvane::Common
