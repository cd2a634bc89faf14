/*
 * Turns SDK calls into journal entries: the methods gather name and value pairs, and Record makes
 * them a JSON object and files it under the SDK's name. Two calls do more. setOnceUserProperty
 * keeps the first value in the preferences, and getConversionData starts a routine that answers
 * the receiver three frames later.
 */
#include "services/analytics/sdk_stand_ins.h"

#include <nlohmann/json.hpp>

#include "common/storage/stored_value.h"
#include "engine/host/preferences.h"
#include "engine/injection/container.h"
#include "engine/scene/scenes.h"
#include "services/analytics/analytics_journal.h"

namespace Corvane {
namespace {

// Takes the name by value, because the coroutine outlives the caller's string. The object is
// looked up only after the wait, so one that is gone by then, or has no receiver, gets no answer.
Routine AnswerLater(std::string receiverName) {
    for (int frame = 0; frame < 3; ++frame) co_await NextFrame();
    const SceneObject* object = Scenes::FindByName(receiverName);
    if (auto* receiver = object ? object->Find<IConversionDataReceiver>() : nullptr) {
        receiver->onConversionDataSuccess(R"({"af_status":"Organic","media_source":null,"campaign":null})");
    }
}

EventProperties Named(const std::string& name, EventProperties properties) {
    properties.insert(properties.begin(), {"event", name});
    return properties;
}

}  // namespace

void SdkStandIn::Inject(Container& container) { container.Fill(_journal); }

void SdkStandIn::Record(std::string_view call, const EventProperties& arguments) const {
    Json values = Json::object();
    // A later argument replaces an earlier one of the same name, so a property called "event"
    // would displace the name that Named puts first.
    for (const auto& [name, value] : arguments) {
        values[name] = std::visit([](const auto& held) { return StoredValues::ToJson(held); }, value);
    }
    _journal->Record(_name, call, values);
}

void AmplitudeSdk::logEvent(const std::string& name, EventProperties properties) const {
    Record("logEvent", Named(name, std::move(properties)));
}

void AmplitudeSdk::setUserProperty(const std::string& name, const EventValue& value) const {
    Record("setUserProperty", {{name, value}});
}

// The service would keep these on its server, so they outlast the save files.
void AmplitudeSdk::setOnceUserProperty(const std::string& name, const std::string& value) const {
    const std::string key = "analytics.once." + name;
    const std::optional<std::string> kept = Preferences::Get(key);
    // Only the first value is stored. If "a" is kept and "b" comes in, "a" stays and the entry
    // shows "b" as the value and "a" as kept.
    if (!kept) Preferences::Set(key, value);
    Record("setOnceUserProperty", {{name, value}, {"kept", kept.value_or(value)}});
}

void GameAnalyticsSdk::ProgressionEvent(Status status, const std::string& progression, std::optional<int> score) const {
    EventProperties arguments{{"status", std::string(NameOf(status))}, {"progression", progression}};
    // An absent score is left out, which keeps it distinct from a score of 0.
    if (score) arguments.emplace_back("score", *score);
    Record("progressionEvent", arguments);
}

void ByteBrewSdk::CustomEvent(const std::string& name, const std::optional<std::string>& value) const {
    Record("customEvent", Named(name, value ? EventProperties{{"value", *value}} : EventProperties()));
}

void ByteBrewSdk::ProgressionEvent(Progression type, const std::string& environment, const std::string& stage) const {
    Record("progressionEvent", {{"type", std::string(NameOf(type))}, {"environment", environment}, {"stage", stage}});
}

void AppsFlyerSdk::sendEvent(const std::string& name, EventProperties values) const {
    Record("sendEvent", Named(name, std::move(values)));
}

void AppsFlyerSdk::getConversionData(const std::string& receiverName) {
    Record("getConversionData", {{"receiver", receiverName}});
    Routines::Start(*this, AnswerLater(receiverName));
}

void AppsFlyerSdk::Log(const std::string& callback, const std::string& text) const {
    Record("log", {{"callback", callback}, {"text", text}});
}

ConversionData AppsFlyerSdk::ParseCallbackText(const std::string& text) {
    ConversionData data;
    // The false turns exceptions off: malformed text gives a discarded value, which is no object
    // and so ends in empty data.
    const Json parsed = Json::parse(text, nullptr, false);
    if (!parsed.is_object()) return data;
    for (const auto& [name, value] : parsed.items()) {
        // Strings are stored without quotes and other values as their JSON text, so 5 becomes "5".
        if (!value.is_null()) data[name] = value.is_string() ? value.get<std::string>() : value.dump();
    }
    return data;
}

}  // namespace Corvane
