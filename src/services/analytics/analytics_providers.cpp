/*
 * Translates the game's events into the vocabulary of each analytics SDK and binds the results.
 * Each provider receives its SDK through Inject() and then maps the IAnalyticsService calls to
 * that SDK's own event kinds, dropping the arguments or whole events it has no use for.
 * AnalyticsService collects the providers by their shared interface, so the classes can stay
 * private to this file and only the installer has to name them. The SDK objects are bound as
 * singles because code outside the providers uses them too.
 */
#include "services/analytics/analytics_providers.h"

#include <fmt/core.h>

#include "common/logging/cvn_logger.h"
#include "services/analytics/analytics_journal.h"

namespace Corvane {
namespace {

using Text = const std::string&;

// Writes up to seven significant digits and no trailing zeros: 0.5 gives "0.5", 1 gives "1" and a
// third gives "0.3333333".
std::string RateText(float rate) { return fmt::format("{:.7g}", rate); }

// Packs everything into event names: the attribution is joined to its event name with a colon, and
// levels become progression events named by their id. The firstTime flag is not sent.
class GameAnalyticsService : public IAnalyticsService, public Injectable {
public:
    using enum GameAnalyticsSdk::Status;

    void Inject(Container& container) override {
        container.Fill(_sdk);
        _sdk->Initialize();
    }

    void OnAppUserInstall() override { _sdk->DesignEvent("AppUserInstall"); }
    void OnAppUserAttribution(Text source, Text campaign) override {
        _sdk->DesignEvent("AppUserAttribution:" + source + "_" + campaign);
    }
    void OnAppSessionStart() override { _sdk->DesignEvent("AppSessionStart"); }
    void OnGameLevelStart(int id, bool /*firstTime*/) override { _sdk->ProgressionEvent(Start, std::to_string(id)); }
    void OnGameLevelStep(int id, int step, bool /*firstTime*/) override {
        // A room shares the Start status with its level and differs only in its name: room 2 of
        // level 3 is "3_2", while the level itself is "3". Completion is reported for the level
        // alone.
        _sdk->ProgressionEvent(Start, FormatText("{0}_{1}", id, step));
    }
    void OnGameLevelCompleted(int id, bool success, float completionRate, bool /*firstTime*/) override {
        // The rate is scaled to a whole percentage for the SDK's integer score, so 0.5 is sent as
        // 50. A failed level carries its score as well.
        _sdk->ProgressionEvent(success ? Complete : Fail, std::to_string(id), TruncateToInt(completionRate * 100));
    }
    void TrackCustomEvent(Text eventName) override { _sdk->DesignEvent(eventName); }

private:
    GameAnalyticsSdk* _sdk = nullptr;
};

// Sends the same progression names as GameAnalyticsService, but each with an environment, and
// leaves out the completion rate. The attribution travels as the value of the event, not as part
// of its name.
class ByteBrewService : public IAnalyticsService, public Injectable {
public:
    using enum ByteBrewSdk::Progression;

    void Inject(Container& container) override {
        container.Fill(_sdk);
        _sdk->Initialize();
    }

    void OnAppUserInstall() override { _sdk->CustomEvent("AppUserInstall"); }
    void OnAppUserAttribution(Text source, Text campaign) override {
        _sdk->CustomEvent("AppUserAttribution", source + "_" + campaign);
    }
    void OnAppSessionStart() override { _sdk->CustomEvent("AppSessionStart"); }
    void OnGameLevelStart(int id, bool /*firstTime*/) override {
        _sdk->ProgressionEvent(Started, environment, std::to_string(id));
    }
    void OnGameLevelStep(int id, int step, bool /*firstTime*/) override {
        _sdk->ProgressionEvent(Started, environment, FormatText("{0}_{1}", id, step));
    }
    void OnGameLevelCompleted(int id, bool success, float /*completionRate*/, bool /*firstTime*/) override {
        _sdk->ProgressionEvent(success ? Completed : Failed, environment, std::to_string(id));
    }
    void TrackCustomEvent(Text /*eventName*/) override {}

private:
    static constexpr const char* environment = "Default";

    ByteBrewSdk* _sdk = nullptr;
};

// Keeps the arguments apart as named, typed properties instead of joining them into a name, and is
// the one SDK provider here that sends firstTime. Queries on the Amplitude side depend on these
// property names, so renaming one splits its data.
class AmplitudeAnalyticsService : public IAnalyticsService, public Injectable {
public:
    void Inject(Container& container) override {
        container.Fill(_sdk);
        const auto& config = container.Resolve<AnalyticsConfig>();
        // The address, logging and session tracking are set before init() so that they already
        // apply when the SDK starts. The config is needed only here and is not kept.
        _sdk->setServerUrl(config.amplitudeServerUrl);
        _sdk->setLogging(true);
        _sdk->trackSessionEvents(true);
        _sdk->init(config.amplitudeApiKey);
    }

    void OnAppUserInstall() override { _sdk->logEvent("AppUserInstall"); }
    void OnAppUserAttribution(Text source, Text campaign) override {
        _sdk->logEvent("AppUserAttribution", {{"source", source}, {"campaign", campaign}});
    }
    void OnAppSessionStart() override { _sdk->logEvent("AppSessionStart"); }
    void OnGameLevelStart(int id, bool firstTime) override {
        _sdk->logEvent("GameLevelStart", {{"id", id}, {"first_time", firstTime}});
    }
    void OnGameLevelStep(int id, int step, bool firstTime) override {
        _sdk->logEvent("GameLevelStep", {{"id", id}, {"step", step}, {"first_time", firstTime}});
    }
    void OnGameLevelCompleted(int id, bool success, float completionRate, bool firstTime) override {
        // The completion rate goes out as the fraction it came in as, unlike the percentage that
        // GameAnalyticsService sends.
        _sdk->logEvent(
            "GameLevelCompleted",
            {{"id", id}, {"success", success}, {"completion_rate", completionRate}, {"first_time", firstTime}});
    }
    void TrackCustomEvent(Text eventName) override { _sdk->logEvent(eventName); }

private:
    AmplitudeSdk* _sdk = nullptr;
};

/// Only writes log lines.
class DummyAnalyticsService : public IAnalyticsService {
public:
    void OnAppUserInstall() override { CvnLogger::Log(AppUserInstallLabel); }
    void OnAppUserAttribution(Text source, Text campaign) override {
        CvnLogger::Log(FormatText("{0}:{1}_{2}", AppUserAttributionLabel, source, campaign));
    }
    void OnAppSessionStart() override { CvnLogger::Log(AppSessionStartLabel); }
    void OnGameLevelStart(int id, bool /*firstTime*/) override {
        // The label already ends in a colon, so level 3 is logged as "DummyEvent:GameStarted:3".
        CvnLogger::Log(FormatText("{0}{1}", GameStartedLabel, id));
    }
    void OnGameLevelStep(int id, int step, bool firstTime) override {
        CvnLogger::Log(FormatText("{0}{1}:{2}:{3}", GameLevelStepLabel, id, step, firstTime));
    }
    void OnGameLevelCompleted(int id, bool success, float completionRate, bool /*firstTime*/) override {
        CvnLogger::Log(FormatText("{0}{1}:{2}:{3}", GameFinishedLabel, id, success, RateText(completionRate)));
    }
    void TrackCustomEvent(Text eventName) override { CvnLogger::Log(TrackCustomLabel + eventName); }

private:
    static constexpr const char* AppUserInstallLabel = "DummyEvent:AppUserInstall:";
    static constexpr const char* AppUserAttributionLabel = "DummyEvent:AppUserAttribution:";
    static constexpr const char* AppSessionStartLabel = "DummyEvent:AppSessionStart:";
    static constexpr const char* GameStartedLabel = "DummyEvent:GameStarted:";
    static constexpr const char* GameLevelStepLabel = "DummyEvent:GameStarted:";
    static constexpr const char* GameFinishedLabel = "DummyEvent:GameFinished:";
    static constexpr const char* TrackCustomLabel = "DummyEvent:CustomEvent:";
};

// Sends every event value as text, which is the form AppsFlyer takes, and uses its predefined name
// af_level for the level. Attribution, session starts and room steps send nothing. Inject() only
// fetches the SDK and makes no call to start it.
class AppsFlyerAnalyticsProvider : public IAnalyticsService, public Injectable {
public:
    void Inject(Container& container) override { container.Fill(_sdk); }

    void OnAppUserInstall() override { _sdk->sendEvent("AppUserInstall"); }
    void OnAppUserAttribution(Text /*source*/, Text /*campaign*/) override {}
    void OnAppSessionStart() override {}
    void OnGameLevelStart(int id, bool /*firstTime*/) override {
        _sdk->sendEvent("GameLevelStart", {{"af_level", std::to_string(id)}});
    }
    void OnGameLevelStep(int /*id*/, int /*step*/, bool /*firstTime*/) override {}
    void OnGameLevelCompleted(int id, bool success, float completionRate, bool /*firstTime*/) override {
        _sdk->sendEvent("GameLevelCompleted", {{"af_level", std::to_string(id)},
                                               {"success", FormatText("{0}", success)},
                                               {"completion", RateText(completionRate)}});
    }
    void TrackCustomEvent(Text eventName) override { _sdk->sendEvent(eventName); }

private:
    AppsFlyerSdk* _sdk = nullptr;
};

}  // namespace

void AnalyticsConfig::Fields(FieldList& fields) {
    fields.Add("amplitudeApiKey", amplitudeApiKey).Add("amplitudeServerUrl", amplitudeServerUrl);
}

void AnalyticsInstaller::InstallBindings(Container& container) {
    // One instance of each SDK serves all users. The Amplitude user properties set by the start-up
    // systems therefore land on the same object that sends the Amplitude events, and
    // AnalyticsInitializer starts the same ByteBrew object as ByteBrewService.
    container.Bind<AnalyticsJournal>().ToSingle();
    container.Bind<GameAnalyticsSdk>().ToSingle();
    container.Bind<ByteBrewSdk>().ToSingle();
    container.Bind<AmplitudeSdk>().ToSingle();
    container.Bind<AppsFlyerSdk>().ToSingle();

    container.Bind<IAnalyticsService>().ToSingle<GameAnalyticsService>().AtOnce();
    container.Bind<IAnalyticsService>().ToSingle<ByteBrewService>().AtOnce();
    container.Bind<IAnalyticsService>().ToSingle<AmplitudeAnalyticsService>().AtOnce();
    container.Bind<IAnalyticsService>().ToSingle<DummyAnalyticsService>().AtOnce();
    container.Bind<IAnalyticsService>().ToSingle<AppsFlyerAnalyticsProvider>().AtOnce();
    // Bound after the providers because its Inject() gathers the IAnalyticsService bindings into
    // the list it sends events to.
    container.Bind<AnalyticsService>().ToSingle().AtOnce();
}

}  // namespace Corvane
