/*
 * Shows the time left until a point and refreshes the label through a chain of delayed calls, each
 * of which schedules the next. Each refresh asks UpdateCouter for the rest, which ends the chain
 * and calls the finished callback when the time is up. Otherwise TimeText picks the largest units
 * and the affixes are put around them.
 */
#include "common/gui/counter.h"

#include "common/localization/localization_service.h"
#include "engine/assets/fields.h"
#include "engine/host/steady_calendar.h"

namespace Corvane::Common::GUI {

void Counter::Fields(FieldList& fields) {
    fields.Add("daysFormat", _daysFormat).Add("hoursFormat", _hoursFormat).Add("minutesFormat", _minutesFormat);
    fields.Add("secondsFormat", _secondsFormat).Add("millisecondsFormat", _millisecondsFormat);
    fields.Add("updateRate", _updateRate).Add("significantDigits", _significantDigits);
    fields.Add("prefix", _prefix).Add("suffix", _suffix).Add("useLocalization", _useLocalization);
    fields.Add("counterLabel", _counterLabel);
}

void Counter::Inject(Container& container) { container.Fill(_service); }

void Counter::Init() {
    if (!_counterLabel) _counterLabel = &object().Get<Label>();
    // Off relies on this to empty the label when the countdown ends.
    _counterLabel->setText({});
}

void Counter::Set(DateTime point, bool turnOn) {
    Init();
    _timePoint = point;
    // Forced, so the text is right even if the object is still inactive. A point already past ends
    // the countdown here, before On is reached.
    UpdateField(true);
    if (turnOn) On();
}

void Counter::On(std::function<void()> finished) {
    // An empty callback replaces the old one too, so Set with turnOn drops a callback given
    // earlier.
    _finished = std::move(finished);
    ScheduleRefresh();
}

void Counter::Off() {
    _refresh.Stop();
    Init();
}

void Counter::OverrideAffixes(std::optional<std::string> prefix, std::optional<std::string> suffix) {
    if (prefix) _prefix = std::move(*prefix);
    if (suffix) _suffix = std::move(*suffix);
}

TimeSpan Counter::UpdateCouter() {
    const TimeSpan remaining = _timePoint - SteadyCalendar::now();
    if (remaining > TimeSpan::zero()) return remaining;
    CvnLogger::Log("Counter", "UpdateCounter - off");
    Off();
    // The callback is taken out before it runs, so it fires once and may itself call On with a new
    // one.
    if (const auto finished = std::exchange(_finished, {})) finished();
    return TimeSpan::zero();
}

void Counter::ScheduleRefresh() {
    _refresh.Stop();
    _refresh = Routines::CallAfter(*this, _updateRate, [this] {
        // Lets go of the call that is running now, so that the Stop in ScheduleRefresh does not
        // hit it.
        _refresh = {};
        // The next call is scheduled before the update, so that Off can cancel it when the time is
        // up. In the other order the countdown would start again after its end.
        ScheduleRefresh();
        UpdateField();
    });
}

void Counter::UpdateField(bool forceUpdate) {
    const TimeSpan remaining = UpdateCouter();
    // At zero the label has already been emptied. An inactive object skips only the text: its
    // countdown still runs out and calls back.
    if (remaining == TimeSpan::zero() || (!forceUpdate && !object().isActiveInScene())) return;
    if (!_counterLabel) Init();
    _counterLabel->setText(AffixText(_prefix) + " " + TimeText(remaining) + AffixText(_suffix));
}

std::string Counter::TimeText(TimeSpan remaining) const {
    using namespace std::chrono;
    const days wholeDays = floor<days>(remaining);
    const hh_mm_ss rest(remaining - wholeDays);
    const std::pair<const std::string&, std::int64_t> smallerUnits[] = {{_hoursFormat, rest.hours().count()},
                                                                        {_minutesFormat, rest.minutes().count()},
                                                                        {_secondsFormat, rest.seconds().count()}};

    int shown = wholeDays.count() > 0 ? 1 : 0;
    std::string text = shown > 0 ? FormatText(_daysFormat, wholeDays.count()) : "";
    for (const auto& [format, value] : smallerUnits) {
        // Zero units are left out only before the first one shown. With two digits, 3:20:15 gives
        // "3h20m" and one day and five minutes gives "1d0h".
        if (shown >= _significantDigits || (shown == 0 && value == 0)) continue;
        text += FormatText(format, value);
        ++shown;
    }
    // With two digits this is reached below one minute, where seconds fill at most one place.
    if (shown < _significantDigits) text += FormatText(_millisecondsFormat, rest.subseconds().count());
    return text;
}

std::string Counter::AffixText(const std::string& affix) const {
    // With localization on, the affixes are keys, also those given to OverrideAffixes.
    return _useLocalization ? _service->GetLocalizedText(affix) : affix;
}

}  // namespace Corvane::Common::GUI
