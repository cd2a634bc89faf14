#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "common/names.h"
#include "engine/core/enum_names.h"
#include "engine/core/object.h"
#include "engine/injection/injectable.h"
#include "entity_model/components/field_types.h"

// Stand-ins for the SDKs of the outside services, with just the calls that the game makes.
namespace Corvane {

class AnalyticsJournal;

using EventValue = std::variant<int, bool, float, std::string>;
using EventProperties = std::vector<std::pair<std::string, EventValue>>;

/// A stand-in writes its calls to the journal.
class SdkStandIn : public Injectable {
public:
    void Inject(Container& container) override;

protected:
    explicit SdkStandIn(const char* name) : _name(name) {}
    void Record(std::string_view call, const EventProperties& arguments = {}) const;

private:
    const char* _name;
    AnalyticsJournal* _journal = nullptr;
};

class AmplitudeSdk : public SdkStandIn {
public:
    AmplitudeSdk() : SdkStandIn("Amplitude") {}

    void setServerUrl(const std::string& url) const { Record("setServerUrl", {{"url", url}}); }
    void setLogging(bool isOn) const { Record("setLogging", {{"on", isOn}}); }
    void trackSessionEvents(bool isOn) const { Record("trackSessionEvents", {{"on", isOn}}); }
    /// The key is a secret and is not recorded.
    void init(const std::string& /*apiKey*/) const { Record("init"); }
    void logEvent(const std::string& name, EventProperties properties = {}) const;
    void setUserProperty(const std::string& name, const EventValue& value) const;
    /// Does nothing once the user has a value, also from an earlier run.
    void setOnceUserProperty(const std::string& name, const std::string& value) const;
};

class GameAnalyticsSdk : public SdkStandIn {
public:
    enum class Status { Start, Complete, Fail };
    friend constexpr auto EnumNames(Status) { return std::array{"Start", "Complete", "Fail"}; }

    GameAnalyticsSdk() : SdkStandIn("GameAnalytics") {}

    void Initialize() const { Record("initialize"); }
    void DesignEvent(const std::string& name) const { Record("designEvent", {{"event", name}}); }
    void ProgressionEvent(Status status, const std::string& progression, std::optional<int> score = {}) const;
};

class ByteBrewSdk : public SdkStandIn {
public:
    enum class Progression { Started, Completed, Failed };
    friend constexpr auto EnumNames(Progression) { return std::array{"Started", "Completed", "Failed"}; }

    ByteBrewSdk() : SdkStandIn("ByteBrew") {}

    void Initialize() const { Record("initialize"); }
    void CustomEvent(const std::string& name, const std::optional<std::string>& value = {}) const;
    void ProgressionEvent(Progression type, const std::string& environment, const std::string& stage) const;
};

/// A behaviour that receives the attribution service's answers.
class IConversionDataReceiver {
public:
    virtual ~IConversionDataReceiver() = default;
    virtual void onConversionDataSuccess(const std::string& conversionData) = 0;
    virtual void onConversionDataFail(const std::string& error) = 0;
    virtual void onAppOpenAttribution(const std::string& attributionData) = 0;
    virtual void onAppOpenAttributionFailure(const std::string& error) = 0;
};

class AppsFlyerSdk : public SdkStandIn, public Object {
public:
    AppsFlyerSdk() : SdkStandIn("AppsFlyer") {}

    void sendEvent(const std::string& name, EventProperties values = {}) const;
    /// Tells the receiver on the named scene object, a few frames later, that the install was organic.
    void getConversionData(const std::string& receiverName);
    void Log(const std::string& callback, const std::string& text) const;

    /// Entries without a value are left out; a text that is no JSON object has none.
    static ConversionData ParseCallbackText(const std::string& text);
};

}  // namespace Corvane
