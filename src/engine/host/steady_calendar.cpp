/*
 * Works out the time from an anchor, a UTC time paired with the real time at which it was taken.
 * Remember stores the time reached in Preferences, and the constructor makes it the next run's
 * first anchor.
 */
#include "engine/host/steady_calendar.h"

#include "engine/core/parse.h"
#include "engine/core/time.h"
#include "engine/host/device.h"
#include "engine/host/preferences.h"

namespace Corvane::Engine {
namespace {

constexpr const char* preferenceKey = "engine.latestTime";

}  // namespace

SteadyCalendar::SteadyCalendar() : _anchorRealTime(Time::realTime()) {
    const std::string stored = Preferences::Get(preferenceKey).value_or("");
    _anchor = DateTime(std::chrono::seconds(ParseNumber<std::uint32_t>(stored).value_or(0)));
}

DateTime SteadyCalendar::now() { return current().UtcNow() + Device::utcOffset(); }

void SteadyCalendar::Remember() {
    // Rounds up to whole seconds, since rounding down would let the next run start before the time
    // reached.
    const auto seconds = std::chrono::ceil<std::chrono::seconds>(UtcNow().time_since_epoch());
    Preferences::Set(preferenceKey, std::to_string(seconds.count()));
}

// While the device's clock is behind the time already reached, real time carries the calendar on.
DateTime SteadyCalendar::UtcNow() {
    const std::chrono::duration<double> sinceAnchor(Time::realTime() - _anchorRealTime);
    const DateTime carried = _anchor + std::chrono::round<TimeSpan>(sinceAnchor);
    // With an anchor of 12:00 and 60 real seconds gone, a device showing 11:00 yields 12:01, while
    // one showing 12:05 gives a new anchor.
    if (Device::utcTime() <= carried) return carried;
    _anchor = Device::utcTime();
    _anchorRealTime = Time::realTime();
    return _anchor;
}

}  // namespace Corvane::Engine
