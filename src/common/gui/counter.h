#pragma once

#include <functional>
#include <optional>

#include "common/behaviours/base.h"
#include "engine/core/date_time.h"
#include "engine/widgets/label.h"

namespace Corvane::Common {
class LocalizationService;
}

namespace Corvane::Common::GUI {

/// Has the label on its object count down to a date and time, in the largest units left: "3h20m".
class Counter : public BaseInitializable {
public:
    void Fields(FieldList& fields) override;
    void Inject(Container& container) override;
    void Init() override;

    DateTime timePoint() const { return _timePoint; }
    bool isCounting() const { return _refresh.isRunning(); }

    /// The point is on the SteadyCalendar.
    void Set(DateTime point, bool turnOn = false);
    void On(std::function<void()> finished = {});
    void Off();
    /// Nothing leaves that affix as it is.
    void OverrideAffixes(std::optional<std::string> prefix, std::optional<std::string> suffix = "");

    /// The time left. When there is none, this ends the countdown.
    virtual TimeSpan UpdateCouter();

private:
    void ScheduleRefresh();
    void UpdateField(bool forceUpdate = false);
    std::string TimeText(TimeSpan remaining) const;
    std::string AffixText(const std::string& affix) const;

    std::string _daysFormat = "{0}d";
    std::string _hoursFormat = "{0}h";
    std::string _minutesFormat = "{0}m";
    std::string _secondsFormat = "{0:00}s";
    std::string _millisecondsFormat;
    float _updateRate = 1;
    int _significantDigits = 2;
    std::string _prefix;
    std::string _suffix;
    bool _useLocalization = true;

    Ref<Label> _counterLabel;
    LocalizationService* _service = nullptr;
    DateTime _timePoint;
    std::function<void()> _finished;
    RoutineHandle _refresh;
};

}  // namespace Corvane::Common::GUI
