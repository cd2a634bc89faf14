/*
 * Reports installation, attribution and session start at launch, and keeps the Amplitude user
 * properties up to date. The systems share no state in memory: what must survive a restart is kept
 * in the storage service under the keys below, and one system may read what another has stored.
 * That makes the order in which the two constructors at the end add them part of the behaviour.
 * Attribution is the exception to the start-up pattern, since its event waits for AppsFlyer to
 * deliver the conversion data. The highest level is also updated during play.
 */
#include "services/analytics/app_event_systems.h"

#include "common/logging/cvn_logger.h"
#include "common/storage/storage_service.h"
#include "engine/host/device.h"
#include "services/analytics/analytics_service.h"
#include "services/analytics/conversion_data_listener.h"
#include "services/variants/ab_test_config_map.h"

namespace Corvane {
namespace {

namespace Keys {
// These keys name data already saved on players' devices. Changing one makes its value look
// absent: a new name here, for example, would send the install event again.
constexpr const char* hasSentAppInstallEvent = "cvn.hasSentAppInstallEvent";
constexpr const char* installDay = "cvn.installDay";
constexpr const char* lastDayPlayed = "cvn.lastDayPlayed";
constexpr const char* totalDaysPlayed = "cvn.totalDaysPlayed";
constexpr const char* maxLevelCompleted = "cvn.maxLevelCompleted";
}  // namespace Keys

namespace AmplitudeUserPropertyKeys {
constexpr const char* installDay = "install_day";
constexpr const char* mediaSource = "media_source";
constexpr const char* campaignId = "campaign_id";
constexpr const char* daysSinceInstall = "days_since_install";
constexpr const char* daysPlayed = "days_played";
constexpr const char* abGroup = "ab_group";
constexpr const char* maxLevelCompleted = "max_level_completed";
}  // namespace AmplitudeUserPropertyKeys

// The current UTC day at midnight. Days change at midnight UTC whatever the device's time zone, so
// 23:59 and 00:01 UTC count as two different days.
std::chrono::sys_days Today() { return std::chrono::floor<std::chrono::days>(Device::utcTime()); }

/// A start-up step with the services that all of them draw on.
class AppEventSystem : public InitializeSystem {
public:
    void Inject(Container& container) override { container.Fill(_storageService, _analyticsService, _amplitude); }

protected:
    IStorageService* _storageService = nullptr;
    AnalyticsService* _analyticsService = nullptr;
    AmplitudeSdk* _amplitude = nullptr;
};

// Sends the install event on the first start only. The flag is stored after the event, so a start
// that fails in between sends it again rather than losing it.
class SendOnAppUserInstallEventSystem final : public AppEventSystem {
    void Initialize() override {
        if (_storageService->GetBool(Keys::hasSentAppInstallEvent)) return;
        _analyticsService->LogAppUserInstallEvent();
        _storageService->SetBool(Keys::hasSentAppInstallEvent, true);
    }
};

// Waits for the AppsFlyer conversion data, puts it into the meta context and reports the media
// source and campaign, once per run.
class SendOnAppUserAttributionEventSystem final : public AppEventSystem, public Object {
public:
    explicit SendOnAppUserAttributionEventSystem(Contexts& contexts) : _contexts(contexts) {}

    void Inject(Container& container) override {
        // This override hides the base version, which must still run to fill the analytics service
        // and Amplitude used by the handler.
        AppEventSystem::Inject(container);
        container.Fill(_listener, _appsFlyer);
    }

private:
    using Self = SendOnAppUserAttributionEventSystem;

    void Initialize() override {
        // The handler is added before the data is requested, so an answer that comes during the
        // request is not missed.
        _listener->OnConversionDataSuccess.Add(this, &Self::OnConversionDataSuccess);
        CvnLogger::Log("Before calling get conversion data from appsflyer");
        _appsFlyer->getConversionData(_listener->object().name());
        CvnLogger::Log("After calling get conversion data from appsflyer");
    }

    // The handler lets go only once the event is out, so a delivery that fails half-way is handled again.
    void OnConversionDataSuccess(const ConversionData& data) {
        CvnLogger::Log("OnConversionDataSuccess in SendOnAppUserAttributionEventSystem");
        if (_hasSentEvent) return;
        // A repeated attempt may safely pass through here again: the component is replaced, and
        // Amplitude's set-once properties keep their first value.
        _contexts.meta.ReplaceAppsFlyerConversionData(data);

        // Absent entries become the text "null", so data with neither entry is reported as source
        // "null" and campaign "null" instead of failing in at().
        const auto textOf = [&](const char* name) { return data.contains(name) ? data.at(name) : "null"; };
        _amplitude->setOnceUserProperty(AmplitudeUserPropertyKeys::mediaSource, textOf("media_source"));
        _amplitude->setOnceUserProperty(AmplitudeUserPropertyKeys::campaignId, textOf("campaign"));
        _analyticsService->LogAppUserAttributionEvent(textOf("media_source"), textOf("campaign"));
        _hasSentEvent = true;
        _listener->OnConversionDataSuccess.Remove(this, &Self::OnConversionDataSuccess);
    }

    Contexts& _contexts;
    bool _hasSentEvent = false;
    Ref<AppsFlyerConversionDataListener> _listener;
    AppsFlyerSdk* _appsFlyer = nullptr;
};

class SendOnAppSessionStartSystem final : public AppEventSystem {
    void Initialize() override { _analyticsService->LogAppSessionStartEvent(); }
};

class SetInstallDayAmplitudeUserPropertySystem final : public AppEventSystem {
    void Initialize() override {
        // Today is only the fallback for a missing date. The first start stores it, and later
        // starts read the stored day and write it back unchanged.
        const DateTime installDay = _storageService->GetDate(Keys::installDay, Today());
        _storageService->SetDate(Keys::installDay, installDay);
        const std::chrono::year_month_day date(std::chrono::floor<std::chrono::days>(installDay));
        // Written as day, month and year with leading zeros: 5 March 2024 becomes "05.03.2024".
        _amplitude->setOnceUserProperty(AmplitudeUserPropertyKeys::installDay,
                                        FormatText("{0:00}.{1:00}.{2:0000}", static_cast<unsigned>(date.day()),
                                                   static_cast<unsigned>(date.month()), static_cast<int>(date.year())));
    }
};

class SetDaysSinceInstallAmplitudeUserPropertySystem final : public AppEventSystem {
    void Initialize() override {
        // Counts whole days, 0 on the day of installation and 3 when the stored day is 1 March and
        // today is 4 March. It relies on the install day having been stored by the system added
        // before this one.
        const auto days = (Today() - _storageService->GetDate(Keys::installDay)) / std::chrono::days(1);
        _amplitude->setUserProperty(AmplitudeUserPropertyKeys::daysSinceInstall, static_cast<int>(days));
    }
};

class SetDaysPlayedAmplitudeUserPropertySystem final : public AppEventSystem {
    void Initialize() override {
        // Counts the distinct days of play, starting at 1 when no total is stored. With a total of
        // 4 and a last day of yesterday the result is 5, and a second start today leaves it at 5.
        int days = 1;
        if (_storageService->HasKey(Keys::totalDaysPlayed)) {
            const bool isNewDay = _storageService->GetDate(Keys::lastDayPlayed) != Today();
            days = SaturatingAdd(_storageService->GetInt(Keys::totalDaysPlayed), isNewDay ? 1 : 0);
        }
        // Has to follow the comparison above; stored earlier, today would equal the last day and
        // the total would never grow.
        _storageService->SetDate(Keys::lastDayPlayed, Today());
        _storageService->SetInt(Keys::totalDaysPlayed, days);
        _amplitude->setUserProperty(AmplitudeUserPropertyKeys::daysPlayed, days);
    }
};

// Records the name of the chosen game config as the player's group. As a set-once property it
// keeps the first group even if a later start picks another config.
class SetAbGroupAmplitudeUserPropertySystem final : public InitializeSystem {
public:
    void Inject(Container& container) override { container.Fill(_abTestconfigMap, _amplitude); }

private:
    void Initialize() override {
        _amplitude->setOnceUserProperty(AmplitudeUserPropertyKeys::abGroup, _abTestconfigMap->GetGameConfig()->name());
    }

    ABTestConfigMap* _abTestconfigMap = nullptr;
    AmplitudeSdk* _amplitude = nullptr;
};

// Sends the stored highest level at every start;
// UpdateMaxLevelCompletedAmplitudeUserPropertySystem raises the same stored value during play.
class SetMaxLevelCompletedAmplitudeUserPropertySystem final : public AppEventSystem {
    void Initialize() override {
        _amplitude->setUserProperty(AmplitudeUserPropertyKeys::maxLevelCompleted,
                                    _storageService->GetInt(Keys::maxLevelCompleted));
    }
};

}  // namespace

AppAnalyticsSystem::AppAnalyticsSystem(Contexts& contexts) {
    Add<SendOnAppUserInstallEventSystem>();
    // Initializing this one only requests the data, so the attribution event may follow the
    // session start event.
    Add<SendOnAppUserAttributionEventSystem>(contexts);
    Add<SendOnAppSessionStartSystem>();
}

AmplitudeSystem::AmplitudeSystem(Contexts& /*contexts*/) {
    // Must stay ahead of the days-since-install system, which reads the date that this one stores
    // on the first start.
    Add<SetInstallDayAmplitudeUserPropertySystem>();
    Add<SetDaysSinceInstallAmplitudeUserPropertySystem>();
    Add<SetDaysPlayedAmplitudeUserPropertySystem>();
    Add<SetAbGroupAmplitudeUserPropertySystem>();
    Add<SetMaxLevelCompletedAmplitudeUserPropertySystem>();
}

void SetMediaSourceAmplitudeUserPropertySystem::Inject(Container& container) { container.Fill(_storageService); }

void UpdateMaxLevelCompletedAmplitudeUserPropertySystem::Inject(Container& container) {
    container.Fill(_storageService, _amplitude);
}

// Looks at the first entity only, and needs the span to hold at least one.
void UpdateMaxLevelCompletedAmplitudeUserPropertySystem::Execute(std::span<GameEntity* const> entities) {
    const int level = entities.front()->level().value;
    // Replayed or lower levels change nothing. With 7 stored, levels 5 and 7 return here, while 8
    // is sent and becomes the new maximum.
    if (level <= _storageService->GetInt(Keys::maxLevelCompleted)) return;
    _amplitude->setUserProperty(AmplitudeUserPropertyKeys::maxLevelCompleted, level);
    _storageService->SetInt(Keys::maxLevelCompleted, level);
}

}  // namespace Corvane
