#pragma once

#include "engine/core/date_time.h"
#include "engine/core/service.h"

namespace Corvane::Engine {

/// The local date and time on a clock that the device's user cannot set back, within a run or between runs.
class SteadyCalendar : public Service<SteadyCalendar> {
public:
    SteadyCalendar();

    static DateTime now();

    /// Stores the time reached, so that the next run starts no earlier.
    void Remember();

private:
    DateTime UtcNow();

    DateTime _anchor;
    double _anchorRealTime;
};

}  // namespace Corvane::Engine
