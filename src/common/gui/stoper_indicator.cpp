/*
 * Shows the minutes left and schedules its own next step, keeping a single pending timer task that
 * SetTime cancels before it starts anew.
 */
#include "common/gui/stoper_indicator.h"

#include "engine/assets/fields.h"
#include "engine/host/steady_calendar.h"

namespace Corvane::Common {

void StoperIndicator::Fields(FieldList& fields) { fields.Require("timerText", _timerText); }

void StoperIndicator::SetTime(DateTime target) {
    SetTime(TruncateToInt(std::chrono::duration<double>(target - SteadyCalendar::now()).count()));
}

void StoperIndicator::SetTime(int seconds) {
    CancelStep();
    // 150 seconds show as 3 minutes with the next step in 30 seconds; an even 120 start at 3 too,
    // but step to 2 after 0 seconds.
    Show(seconds / 60 + 1, seconds % 60);
}

void StoperIndicator::Show(int minutes, int secondsToNextStep) {
    _minutes = minutes;
    _timerText->setText(fmt::format("{:02}:{:02}", minutes / 60, minutes % 60));
    const auto step = [this] { Show(_minutes - 1, 60); };
    _timerTask = Timer::InvokeDelayed(static_cast<float>(secondsToNextStep), step, true);
}

void StoperIndicator::CancelStep() {
    if (_timerTask) _timerTask->Abort();
}

}  // namespace Corvane::Common
