/*
 * Fans the game's events out to the analytics providers. Inject() gathers the list once, and each
 * Log method then walks it in order and calls the matching provider method with its arguments
 * unchanged. Until Inject() has run the list is empty and the loops do nothing.
 */
#include "services/analytics/analytics_service.h"

#include "engine/host/device.h"
#include "engine/injection/container.h"
#include "services/analytics/analytics_provider.h"

namespace Corvane::Common {

void AnalyticsService::Inject(Container& container) {
    // The pointers are borrowed from the container, so the providers must outlive this service.
    _providers = container.ResolveAll<IAnalyticsService>();
    LogEvent(CommonEvents::StartAnalytics);
    // This overload wraps the key and value into one property and ends, like the call above, in
    // the header's empty LogEvent(). The device model thus goes no further.
    LogEvent(CommonEvents::UserDevice, "device", Device::info().model);
}

void AnalyticsService::LogAppUserInstallEvent() const {
    for (IAnalyticsService* provider : _providers) provider->OnAppUserInstall();
}

void AnalyticsService::LogAppUserAttributionEvent(const std::string& source, const std::string& campaign) const {
    for (IAnalyticsService* provider : _providers) provider->OnAppUserAttribution(source, campaign);
}

void AnalyticsService::LogAppSessionStartEvent() const {
    for (IAnalyticsService* provider : _providers) provider->OnAppSessionStart();
}

void AnalyticsService::LogStageStartedEvent(int levelId, bool firstTime) const {
    for (IAnalyticsService* provider : _providers) provider->OnGameLevelStart(levelId, firstTime);
}

void AnalyticsService::LogStageRoomStartedEvent(int levelId, int step, bool firstTime) const {
    for (IAnalyticsService* provider : _providers) provider->OnGameLevelStep(levelId, step, firstTime);
}

// Success and failure share one provider call and differ only in its flag, so a provider sees a
// single kind of level end.
void AnalyticsService::LogStageSuccededEvent(int levelId, float completionRate, bool firstTime) const {
    for (IAnalyticsService* provider : _providers)
        provider->OnGameLevelCompleted(levelId, true, completionRate, firstTime);
}

void AnalyticsService::LogStageFailedEvent(int levelId, float completionRate, bool firstTime) const {
    for (IAnalyticsService* provider : _providers)
        provider->OnGameLevelCompleted(levelId, false, completionRate, firstTime);
}

void AnalyticsApplicationEvents::Inject(Container& container) { container.Fill(_analyticsService); }

}  // namespace Corvane::Common
