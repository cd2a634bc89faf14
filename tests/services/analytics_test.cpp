/*
 * Drives the analytics service through a booted game and checks what reaches each SDK. The SDK
 * calls end up as JSON lines in a journal file, which TakeCalls turns into short strings and then
 * deletes, so each check sees just the calls made since the one before. That makes order matter: a
 * test first ticks through the start-up events and discards them, then acts, then compares. The
 * log is a second witness, for the provider that only prints its events and for errors that a test
 * provokes on purpose.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <fstream>

#include "common/storage/storage_service.h"
#include "engine/core/files.h"
#include "game_support/stage_test.h"
#include "services/analytics/analytics_journal.h"
#include "services/analytics/analytics_provider.h"
#include "services/analytics/analytics_service.h"
#include "services/analytics/app_event_systems.h"
#include "services/analytics/conversion_data_listener.h"

namespace Corvane::Testing {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;

// Reads the journal from the data folder of the running host, so the same path holds before and
// after a Reboot.
class AnalyticsTest : public StageTest {
protected:
    std::filesystem::path journal() { return app().host().dataFolder() / AnalyticsJournal::fileName; }

    /// The calls since the last time, each as "sdk name=value...".
    std::vector<std::string> TakeCalls() {
        // A missing journal gives an empty list: the stream fails to open, the loop never runs,
        // and remove does not mind that there is no file. That is how a test sees that nothing was
        // sent.
        std::vector<std::string> calls;
        std::ifstream file(journal());
        for (std::string line; std::getline(file, line);) {
            const Json call = Json::parse(line);
            // The entry starts as the SDK's name alone and grows by one " name=value" per
            // argument, so a call without arguments stays a bare name.
            calls.push_back(call["sdk"]);
            for (const auto& [name, value] : call["arguments"].items()) {
                // Strings go in without quotes and everything else as JSON text: an argument
                // "stage" of "3_2" becomes " stage=3_2", and a boolean true becomes "
                // first_time=true". Dumping a string as well would put quotes into every
                // expectation.
                calls.back() += " " + name + "=" + (value.is_string() ? value.get<std::string>() : value.dump());
            }
        }
        // Removing the file is what makes the next call start from nothing.
        std::filesystem::remove(journal());
        return calls;
    }
};

// Sends one event of each kind and compares the complete list of calls, so a provider that wrongly
// joins in fails the test just as a silent one does.
TEST_F(AnalyticsTest, EachProviderGetsItsOwnFormOfAnEventInOrder) {
    Boot();
    Tick(10);
    TakeCalls();
    // Empties the info lines that the start has logged, because the last check compares that level
    // line by line.
    app().log().Take(LogLevel::Info);
    const auto& analytics = Resolve<AnalyticsService>();

    analytics.LogAppUserInstallEvent();
    EXPECT_THAT(TakeCalls(), ElementsAre("GameAnalytics event=AppUserInstall", "ByteBrew event=AppUserInstall",
                                         "Amplitude event=AppUserInstall", "AppsFlyer event=AppUserInstall"));
    // Three SDKs get the attribution and AppsFlyer does not. Two of them take it as one text, the
    // source and campaign joined by an underscore, while Amplitude gets them as separate
    // arguments.
    analytics.LogAppUserAttributionEvent("null", "spring");
    EXPECT_THAT(TakeCalls(), ElementsAre("GameAnalytics event=AppUserAttribution:null_spring",
                                         "ByteBrew event=AppUserAttribution value=null_spring",
                                         "Amplitude event=AppUserAttribution source=null campaign=spring"));
    analytics.LogAppSessionStartEvent();
    EXPECT_THAT(TakeCalls(), ElementsAre("GameAnalytics event=AppSessionStart", "ByteBrew event=AppSessionStart",
                                         "Amplitude event=AppSessionStart"));
    analytics.LogStageStartedEvent(3, true);
    EXPECT_THAT(TakeCalls(), ElementsAre("GameAnalytics status=Start progression=3",
                                         "ByteBrew type=Started environment=Default stage=3",
                                         "Amplitude event=GameLevelStart id=3 first_time=true",
                                         "AppsFlyer event=GameLevelStart af_level=3"));
    // The room is joined to its stage for two SDKs, so stage 3 and room 2 give "3_2". Amplitude
    // gets both numbers on their own.
    analytics.LogStageRoomStartedEvent(3, 2, true);
    EXPECT_THAT(TakeCalls(), ElementsAre("GameAnalytics status=Start progression=3_2",
                                         "ByteBrew type=Started environment=Default stage=3_2",
                                         "Amplitude event=GameLevelStep id=3 step=2 first_time=true"));
    analytics.LogStageFailedEvent(7, 0.5f, false);
    EXPECT_THAT(
        TakeCalls(),
        ElementsAre("GameAnalytics status=Fail progression=7 score=50",
                    "ByteBrew type=Failed environment=Default stage=7",
                    "Amplitude event=GameLevelCompleted id=7 success=false completion_rate=0.5 first_time=false",
                    "AppsFlyer event=GameLevelCompleted af_level=7 success=False completion=0.5"));
    // The score is the completion in whole percent, cut off and not rounded: 0.999 gives 99, where
    // rounding would give 100.
    analytics.LogStageSuccededEvent(7, 0.999f, false);
    EXPECT_THAT(
        TakeCalls(),
        ElementsAre("GameAnalytics status=Complete progression=7 score=99",
                    "ByteBrew type=Completed environment=Default stage=7",
                    "Amplitude event=GameLevelCompleted id=7 success=true completion_rate=0.999 first_time=false",
                    "AppsFlyer event=GameLevelCompleted af_level=7 success=True completion=0.999"));
    // A custom event reaches none of the SDKs, and the log below has no line for it either: eight
    // calls were made but seven lines are expected.
    analytics.LogEvent("skillUsed");
    EXPECT_THAT(TakeCalls(), ElementsAre());

    EXPECT_THAT(
        app().log().Take(LogLevel::Info),
        ElementsAre(EndsWith("DummyEvent:AppUserInstall:"), EndsWith("DummyEvent:AppUserAttribution::null_spring"),
                    EndsWith("DummyEvent:AppSessionStart:"), EndsWith("DummyEvent:GameStarted:3"),
                    EndsWith("DummyEvent:GameStarted:3:2:True"), EndsWith("DummyEvent:GameFinished:7:False:0.5"),
                    EndsWith("DummyEvent:GameFinished:7:True:0.999")));
}

// Follows one install over three starts. The first must report the install, and the later ones
// must not, though they send the session and the user's properties again.
TEST_F(AnalyticsTest, StartsReportTheInstallOnceAndCountTheDays) {
    Boot({{"+AnalyticsConfig.json", R"({"amplitudeApiKey": "secret-key"})"}});
    Tick(10);
    // This has to come before TakeCalls, which deletes the file it reads.
    EXPECT_THAT(Files::Read(journal()), Not(HasSubstr("secret-key")));
    // A start sends other calls too, so the check asks only that these are among them, in whatever
    // order.
    EXPECT_THAT(
        TakeCalls(),
        IsSupersetOf(
            {"GameAnalytics event=AppUserInstall", "ByteBrew event=AppUserInstall", "Amplitude event=AppUserInstall",
             "AppsFlyer event=AppUserInstall", "GameAnalytics event=AppSessionStart", "ByteBrew event=AppSessionStart",
             "Amplitude event=AppSessionStart", "GameAnalytics event=AppUserAttribution:null_null",
             "ByteBrew event=AppUserAttribution value=null_null",
             "Amplitude event=AppUserAttribution source=null campaign=null", "Amplitude media_source=null kept=null",
             "Amplitude campaign_id=null kept=null", "Amplitude install_day=15.01.2030 kept=15.01.2030",
             "Amplitude days_since_install=0", "Amplitude days_played=1", "Amplitude max_level_completed=0",
             "Amplitude ab_group=DefaultConfiguration kept=DefaultConfiguration"}));

    // Two hours on it is still the first day, so 0 days have passed and 1 was played. After the
    // step of 72 hours 3 days have passed, but the game was started on only 2 different days, so
    // the second count grows by one.
    for (const auto& [hoursLater, daysSinceInstall, daysPlayed] : {std::tuple{2, 0, 1}, {72, 3, 2}}) {
        // The clock moves before the restart, since it is the new start that works out the days.
        app().host().ShiftWallClock(std::chrono::hours(hoursLater));
        Reboot();
        Tick(10);
        const std::vector<std::string> calls = TakeCalls();
        EXPECT_THAT(calls, Not(testing::Contains(HasSubstr("AppUserInstall"))));
        // The element type is spelled out because the list mixes literals with formatted strings,
        // and none could be deduced from that.
        EXPECT_THAT(
            calls,
            IsSupersetOf<std::string>(
                {"Amplitude event=AppSessionStart", "Amplitude event=AppUserAttribution source=null campaign=null",
                 "Amplitude install_day=15.01.2030 kept=15.01.2030", "Amplitude media_source=null kept=null",
                 "Amplitude ab_group=DefaultConfiguration kept=DefaultConfiguration", "Amplitude max_level_completed=0",
                 fmt::format("Amplitude days_since_install={}", daysSinceInstall),
                 fmt::format("Amplitude days_played={}", daysPlayed)}));
    }
}

/// A provider that is offline for its first attribution.
class OfflineOnceProvider : public IAnalyticsService {
public:
    void OnAppUserInstall() override {}
    void OnAppUserAttribution(const std::string& /*source*/, const std::string& /*campaign*/) override {
        // The exchange clears the flag before the throw, so the first call fails and every later
        // one on the same object goes through.
        if (std::exchange(_isOffline, false)) throw std::runtime_error("offline");
    }
    void OnAppSessionStart() override {}
    void OnGameLevelStart(int /*id*/, bool /*firstTime*/) override {}
    void OnGameLevelStep(int /*id*/, int /*step*/, bool /*firstTime*/) override {}
    void OnGameLevelCompleted(int /*id*/, bool /*success*/, float /*rate*/, bool /*firstTime*/) override {}
    void TrackCustomEvent(const std::string& /*eventName*/) override {}

private:
    bool _isOffline = true;
};

// Lets the first attribution fail, then delivers conversion data twice: the first delivery must
// report the attribution, and the second must not repeat it.
TEST_F(AnalyticsTest, AnAttributionThatFailsIsReportedAtTheNextDelivery) {
    Boot();
    Tick(10);
    OfflineOnceProvider offline;
    Scenes::container().Bind<IAnalyticsService>().ToInstance(offline);
    // The service is injected again after the binding, as the injection at the start came too
    // early to know the added provider.
    Resolve<AnalyticsService>().Inject(Scenes::container());
    // A second event system, set up by hand in the order of injection and then Initialize, goes
    // through the first attribution again, now with the failing provider in place.
    AppAnalyticsSystem events(contexts());
    events.IncjectSelfAndChildren(Scenes::container());
    events.Initialize();
    Tick(10);
    // Exactly one error is expected. Taking it also keeps the log capture from failing the test at
    // its end.
    EXPECT_THAT(app().log().TakeErrors(), ElementsAre(HasSubstr("offline")));
    TakeCalls();

    auto& listener = *Scenes::Find<AppsFlyerConversionDataListener>();
    // The listener receives JSON text, whose media_source is reported as the source.
    const auto deliver = [&] { listener.onConversionDataSuccess(R"({"media_source": "ads", "campaign": "spring"})"); };
    deliver();
    EXPECT_THAT(TakeCalls(), testing::Contains("Amplitude event=AppUserAttribution source=ads campaign=spring"));
    EXPECT_EQ(contexts().meta.appsFlyerConversionData().value.at("campaign"), "spring");
    // The same data again: with the attribution reported, nothing more may be sent for it.
    deliver();
    EXPECT_THAT(TakeCalls(), Not(testing::Contains(HasSubstr("event=AppUserAttribution"))));
}

TEST_F(AnalyticsTest, OnlyANewHighestStageRaisesTheHighestLevelCompleted) {
    BootStage({{WaveOf(1)}});
    // Looks the value up at each call, so it gives what is stored at that moment and not what was
    // stored at the start.
    const auto highest = [] { return Resolve<IStorageService>().GetInt("cvn.maxLevelCompleted"); };
    Tick(10);
    TakeCalls();
    EnterGameplay();
    WinStage();
    EXPECT_THAT(TakeCalls(), testing::Contains("Amplitude max_level_completed=1"));
    EXPECT_EQ(highest(), 1);

    // Pretends that stage 5 was already won. The next win is of a lower stage, so it must neither
    // lower the stored 5 nor send the property.
    Resolve<IStorageService>().SetInt("cvn.maxLevelCompleted", 5);
    EnterGameplay();
    WinStage();
    EXPECT_THAT(TakeCalls(), Not(testing::Contains(HasSubstr("max_level_completed"))));
    EXPECT_EQ(highest(), 5);
}

TEST_F(AnalyticsTest, TheOlderProvidersOnlyStartTheirServiceAndSendNothing) {
    Boot();
    Tick(10);
    TakeCalls();
    // Made after the journal was emptied, so that the start of its service is among the calls
    // taken below.
    GameAnalyticsProvider gameAnalytics;
    gameAnalytics.Inject(Scenes::container());
    EmptyAnalyticsProvider empty;
    for (IAnalyticsProvider* provider : std::initializer_list<IAnalyticsProvider*>{&gameAnalytics, &empty}) {
        provider->LogEvent("any");
        provider->LogEvent("any", "key", 2);
        provider->LogStageStartedEvent(1);
        provider->LogStageSuccededEvent(1, 0.5f);
        provider->OnApplicationPause(true);
    }
    // One bare name means one call without arguments; none of the events sent through either
    // provider has left an entry.
    EXPECT_THAT(TakeCalls(), ElementsAre("GameAnalytics"));
    EXPECT_EQ(gameAnalytics.Id(), "GAnalytics");
    EXPECT_EQ(empty.Id(), "emptyProvider");
}

TEST_F(AnalyticsTest, TheJournalStaysBounded) {
    Boot();
    // Each event writes three lines, one per SDK that takes a session start, so this makes 4500
    // lines without a single TakeCalls to clear them.
    for (int i = 0; i < 1500; ++i) Resolve<AnalyticsService>().LogAppSessionStartEvent();
    // The 200 bytes leave room for the line that carries the file past its limit.
    EXPECT_LT(std::filesystem::file_size(journal()), AnalyticsJournal::fullSize + 200);
    // Asking for the size of a missing file throws, so this also proves that a full journal was
    // set aside under the second name.
    EXPECT_LT(std::filesystem::file_size(journal().string() + ".old"), AnalyticsJournal::fullSize + 200);
}

}  // namespace
}  // namespace Corvane::Testing
