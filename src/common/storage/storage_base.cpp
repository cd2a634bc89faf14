/*
 * Answers typed reads from one map of values, filled by the setters or by a load. The getters for
 * simple types share one template that finds the key, converts what it holds and falls back to the
 * default. The writes end in Set, which also records which keys hold an int, a list of strings or
 * an object, because JSON does not keep these kinds. After a load, RestoreKinds uses the records
 * to rebuild such values, so it must run before lists and objects are read.
 */
#include "common/storage/storage_base.h"

#include <nlohmann/json.hpp>

#include "common/logging/cvn_logger.h"
#include "engine/core/stack_trace.h"

namespace Corvane::Common {
namespace {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

// One second after earliestDate is 10,000,000 ticks, and one day is 864,000,000,000.
std::int64_t TicksOf(DateTime date) { return Ticks(date - IStorageService::earliestDate).count(); }

void LogInvalidCast(const std::string& key, const StoredValue& value, std::string_view wanted, std::string_view why) {
    CvnLogger::LogError(FormatText("Invalid cast for key: {0} , result: {1} , Result Type: {2} , Desired Type: {3} {4}",
                                   key, StoredValues::ToString(value).value_or("..."), StoredValues::KindOf(value),
                                   wanted, why));
    CvnLogger::LogError(StackTrace());
}

// Reads back the text that ToJson writes for an object. The parse does not throw: broken JSON
// gives a discarded value, for which contains is false, so it ends as empty, like a missing field.
std::optional<ObjectEntry> UnboxObject(const std::string& boxJson) {
    const auto box = nlohmann::json::parse(boxJson, nullptr, false);
    const auto hasText = [&](const char* name) { return box.contains(name) && box[name].is_string(); };
    if (!hasText("type") || !hasText("json")) return std::nullopt;
    return ObjectEntry{box["type"], box["json"]};
}

}  // namespace

template <class T>
T StorageBase::Get(const std::string& key, T defaultValue, std::optional<T> (*convert)(const StoredValue&)) const {
    const auto stored = _contents.values.find(key);
    if (stored == _contents.values.end()) return defaultValue;
    // A stored null converts to a text but to no number or bool: GetString gives an empty string
    // for it, where GetInt logs an error and gives the default.
    if (std::optional<T> value = convert(stored->second)) return *value;
    LogInvalidCast(key, stored->second, StoredValues::KindOf(T()), "The value has no such form.");
    return defaultValue;
}

bool StorageBase::GetBool(const std::string& key, bool defaultValue) const {
    return Get(key, defaultValue, StoredValues::ToBool);
}

int StorageBase::GetInt(const std::string& key, int defaultValue) const {
    return Get(key, defaultValue, StoredValues::ToInt);
}

std::int64_t StorageBase::GetLong(const std::string& key, std::int64_t defaultValue) const {
    return Get(key, defaultValue, StoredValues::ToLong);
}

float StorageBase::GetFloat(const std::string& key, float defaultValue) const {
    return Get(key, defaultValue, StoredValues::ToFloat);
}

std::string StorageBase::GetString(const std::string& key, const std::string& defaultValue) const {
    return Get(key, defaultValue, StoredValues::ToString);
}

void StorageBase::SetStringList(const std::string& key, StringList value) {
    Set(key, std::move(value), &_contents.stringLists);
}

// The pointer leads into the store, so a later write or delete of the key changes or ends the list
// behind it.
const StringList* StorageBase::GetStringList(const std::string& key) const {
    const auto stored = _contents.values.find(key);
    return stored == _contents.values.end() ? nullptr : std::get_if<StringList>(&stored->second);
}

void StorageBase::SetDate(const std::string& key, DateTime date) { SetLong(key, TicksOf(date)); }

DateTime StorageBase::GetDate(const std::string& key, DateTime defaultValue) const {
    return earliestDate + std::chrono::duration_cast<TimeSpan>(Ticks(GetLong(key, TicksOf(defaultValue))));
}

void StorageBase::SetObjectEntry(const std::string& key, ObjectEntry entry) {
    Set(key, std::move(entry), &_contents.objects);
}

void StorageBase::ReadObjectEntry(const std::string& key, const std::string& type,
                                  const std::function<void(const std::string&)>& read) const {
    const auto stored = _contents.values.find(key);
    if (stored == _contents.values.end() || std::holds_alternative<std::monostate>(stored->second)) return;
    const auto* entry = std::get_if<ObjectEntry>(&stored->second);
    // The class is matched by name alone, so an object stored before its class was renamed is
    // refused.
    if (!entry || entry->type != type) {
        return LogInvalidCast(key, stored->second, type, entry ? "Unknown type:" + entry->type : "It is no object.");
    }
    // Only JSON errors end in the log; anything else the reader throws reaches the caller.
    // GetObject assigns its result after parsing and converting, so a JSON error leaves its
    // default whole.
    try {
        read(entry->json);
    } catch (const nlohmann::json::exception& error) {
        LogInvalidCast(key, stored->second, type, error.what());
    }
}

void StorageBase::DeleteKey(const std::string& key) {
    _contents.values.erase(key);
    // UnboxObjects walks this set and warns about a key without a value; the other two sets are
    // only consulted for values that exist.
    _contents.objects.erase(key);
}

// A key that changes its kind leaves its old set, or the next load would turn the new value into the old kind.
void StorageBase::Set(const std::string& key, StoredValue value, KeySet* kind) {
    for (KeySet* keys : {&_contents.ints, &_contents.stringLists, &_contents.objects}) {
        if (keys == kind) {
            keys->insert(key);
        } else {
            keys->erase(key);
        }
    }
    _contents.values.insert_or_assign(key, std::move(value));
}

void StorageBase::RestoreKinds() {
    RestoreStringLists();
    for (auto& [key, value] : _contents.values) {
        if (!_contents.ints.contains(key)) continue;
        const bool isEmpty = std::holds_alternative<std::monostate>(value);
        // A null becomes 0. A long 7 from the file becomes the int 7, while 3000000000 does not
        // fit and stays a long.
        if (const std::optional<int> number = isEmpty ? 0 : StoredValues::ToInt(value)) value = *number;
    }
    UnboxObjects();
}

void StorageBase::RestoreStringLists() {
    for (auto& [key, value] : _contents.values) {
        if (!_contents.stringLists.contains(key) || std::holds_alternative<std::monostate>(value)) continue;
        if (const auto* collection = std::get_if<StoredCollection>(&value)) {
            StringList texts;
            for (const auto& element : **collection) {
                // Elements that are not strings are dropped: ["a", 1, "b"] becomes "a" and "b". A
                // dictionary gives an empty list.
                if ((*collection)->is_array() && element.is_string()) texts.push_back(element);
            }
            value = std::move(texts);
        } else if (std::holds_alternative<std::string>(value)) {
            value = StringList();
        } else if (!std::holds_alternative<StringList>(value)) {
            CvnLogger::LogException(std::runtime_error("The value of " + key + " is no list"));
        }
    }
}

void StorageBase::UnboxObjects() {
    for (const std::string& key : _contents.objects) {
        const auto stored = _contents.values.find(key);
        const auto* box = stored == _contents.values.end() ? nullptr : std::get_if<std::string>(&stored->second);
        if (std::optional<ObjectEntry> entry = box ? UnboxObject(*box) : std::nullopt) {
            stored->second = std::move(*entry);
        } else {
            CvnLogger::LogWarning("There is no object at key:" + key + "\n");
        }
    }
}

}  // namespace Corvane::Common
