#pragma once

#include <string>

#include "engine/injection/container.h"
#include "services/analytics/sdk_stand_ins.h"

namespace Corvane {

/// The provider contract that IAnalyticsService replaced. Nothing binds it; the providers below still implement it.
class IAnalyticsProvider {
public:
    virtual ~IAnalyticsProvider() = default;

    virtual const std::string& Id() const = 0;
    virtual void SetGender(const std::string& gender) = 0;
    virtual void SetBirthYear(int year) = 0;
    virtual void LogEvent(const std::string& name) = 0;
    virtual void LogEvent(const std::string& name, const std::string& key, const EventValue& value) = 0;
    virtual void LogEvent(const std::string& name, const EventProperties& parameters) = 0;
    virtual void LogStageStartedEvent(int level) = 0;
    virtual void LogStageSuccededEvent(int level, float score) = 0;
    virtual void LogStageFailedEvent(int level) = 0;
    virtual void LogSoftCurrencyChange(int value, const std::string& type) = 0;
    virtual void OnApplicationFocus(bool hasFocus) = 0;
    virtual void OnApplicationPause(bool isPaused) = 0;
};

/// A provider that sends nothing.
class EmptyAnalyticsProvider : public IAnalyticsProvider {
public:
    const std::string& Id() const override { return _id; }
    void SetGender(const std::string& /*gender*/) override {}
    void SetBirthYear(int /*year*/) override {}
    void LogEvent(const std::string& /*name*/) override {}
    void LogEvent(const std::string& /*name*/, const std::string& /*key*/, const EventValue& /*value*/) override {}
    void LogEvent(const std::string& /*name*/, const EventProperties& /*parameters*/) override {}
    void LogStageStartedEvent(int /*level*/) override {}
    void LogStageSuccededEvent(int /*level*/, float /*score*/) override {}
    void LogStageFailedEvent(int /*level*/) override {}
    void LogSoftCurrencyChange(int /*value*/, const std::string& /*type*/) override {}
    void OnApplicationFocus(bool /*hasFocus*/) override {}
    void OnApplicationPause(bool /*isPaused*/) override {}

private:
    std::string _id = "emptyProvider";
};

/// Starts the GameAnalytics SDK and sends it nothing more; GameAnalyticsService reports the game's events.
class GameAnalyticsProvider : public EmptyAnalyticsProvider, public Injectable {
public:
    void Inject(Container& container) override {
        container.Fill(_sdk);
        _sdk->Initialize();
    }

    const std::string& Id() const override { return _id; }
    /// Never set: the SDK reports its own state.
    bool initialized() const { return _initialized; }

private:
    std::string _id = "GAnalytics";
    bool _initialized = false;
    GameAnalyticsSdk* _sdk = nullptr;
};

/// Names of the library's generic events, which reach no provider.
struct CommonEvents {
    static constexpr const char* None = "none";
    static constexpr const char* ScreenMainMenu = "screen_main_menu";
    static constexpr const char* AppLaunch = "app_launch";
    static constexpr const char* StartAnalytics = "start_analytics";
    static constexpr const char* UserDevice = "user_device";
    static constexpr const char* OnAppPause = "on_app_pause";
};

}  // namespace Corvane
