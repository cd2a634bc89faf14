#pragma once

#include <string>
#include <vector>

#include "engine/scene/behaviour.h"
#include "services/analytics/sdk_stand_ins.h"

namespace Corvane {

/// A provider: turns the game's events into the calls of one outside service.
class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;

    virtual void OnAppUserInstall() = 0;
    virtual void OnAppUserAttribution(const std::string& source, const std::string& campaign) = 0;
    virtual void OnAppSessionStart() = 0;
    virtual void OnGameLevelStart(int id, bool firstTime) = 0;
    /// The step is the room's number, from 1.
    virtual void OnGameLevelStep(int id, int step, bool firstTime) = 0;
    virtual void OnGameLevelCompleted(int id, bool success, float completionRate, bool firstTime) = 0;
    virtual void TrackCustomEvent(const std::string& eventName) = 0;
};

namespace Common {

/// The game's one entry for analytics. It hands each fixed event to every provider, in binding order.
class AnalyticsService : public Injectable {
public:
    void Inject(Container& container) override;

    void LogAppUserInstallEvent() const;
    void LogAppUserAttributionEvent(const std::string& source, const std::string& campaign) const;
    void LogAppSessionStartEvent() const;
    void LogStageStartedEvent(int levelId, bool firstTime) const;
    void LogStageRoomStartedEvent(int levelId, int step, bool firstTime) const;
    void LogStageSuccededEvent(int levelId, float completionRate, bool firstTime) const;
    void LogStageFailedEvent(int levelId, float completionRate, bool firstTime) const;

    // No provider takes generic events, currency changes, or pause and focus notices.
    void LogEvent(std::string_view /*name*/, const EventProperties& /*parameters*/ = {}) const {}
    void LogEvent(std::string_view name, std::string key, EventValue value) const {
        LogEvent(name, {{std::move(key), std::move(value)}});
    }
    void LogSoftCurrencyChange(int /*changeValue*/, std::string_view /*type*/) const {}
    void OnApplicationPause(bool /*isPaused*/) const {}
    void OnApplicationFocus(bool /*hasFocus*/) const {}

private:
    std::vector<IAnalyticsService*> _providers;
};

/// Tells the AnalyticsService of pause and focus changes.
class AnalyticsApplicationEvents : public Behaviour {
public:
    void Inject(Container& container) override;

protected:
    void OnApplicationPause(bool isPaused) override { _analyticsService->OnApplicationPause(isPaused); }
    void OnApplicationFocus(bool hasFocus) override { _analyticsService->OnApplicationFocus(hasFocus); }

private:
    AnalyticsService* _analyticsService = nullptr;
};

}  // namespace Common
}  // namespace Corvane
