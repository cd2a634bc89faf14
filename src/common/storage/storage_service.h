#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/events/better_event.h"
#include "engine/core/date_time.h"

namespace Corvane::Common {

using StringList = std::vector<std::string>;

/// A stored object: the name of its class and its JSON text.
struct ObjectEntry {
    std::string type;
    std::string json;
};

/// The key-value store of all progress. Values change in memory; Save writes the files. A read never fails: a missing
/// key gives the default, and a value that cannot be converted gives it with an error in the log.
class IStorageService {
public:
    virtual ~IStorageService() = default;

    /// Raised at the start of every save, so that owners can store their values first.
    virtual BetterEvent<>& saving() = 0;
    virtual BetterEvent<>& loaded() = 0;

    /// Sends the key to the local file for this run.
    virtual void SetDontSync(const std::string& key) = 0;
    virtual bool HasKey(const std::string& key) const = 0;

    virtual bool GetBool(const std::string& key, bool defaultValue = false) const = 0;
    virtual void SetBool(const std::string& key, bool value) = 0;
    virtual int GetInt(const std::string& key, int defaultValue = 0) const = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual std::int64_t GetLong(const std::string& key, std::int64_t defaultValue = 0) const = 0;
    virtual void SetLong(const std::string& key, std::int64_t value) = 0;
    virtual float GetFloat(const std::string& key, float defaultValue = 0) const = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue = {}) const = 0;
    virtual void SetString(const std::string& key, std::string value) = 0;
    virtual void SetStringList(const std::string& key, StringList value) = 0;
    /// Null, without a message, when the key holds no list of strings.
    virtual const StringList* GetStringList(const std::string& key) const = 0;

    /// Dates are stored as 100-nanosecond ticks since the start of year 1.
    static constexpr DateTime earliestDate = std::chrono::sys_days(std::chrono::year(1) / 1 / 1);
    virtual void SetDate(const std::string& key, DateTime date) = 0;
    virtual DateTime GetDate(const std::string& key, DateTime defaultValue = earliestDate) const = 0;

    /// For any class that the JSON library can convert; the caller includes that library.
    template <class T, class JsonValue = nlohmann::json>
    void SetObject(const std::string& key, const T& value) {
        SetObjectEntry(key, {TypeName(typeid(T)), JsonValue(value).dump()});
    }

    template <class T, class JsonValue = nlohmann::json>
    T GetObject(const std::string& key, T defaultValue = {}) const {
        ReadObjectEntry(key, TypeName(typeid(T)),
                        [&](const std::string& json) { defaultValue = JsonValue::parse(json).template get<T>(); });
        return defaultValue;
    }

    virtual void SetObjectEntry(const std::string& key, ObjectEntry entry) = 0;
    /// Hands the JSON text of the key's object to the reader, provided that it is of that class.
    virtual void ReadObjectEntry(const std::string& key, const std::string& type,
                                 const std::function<void(const std::string&)>& read) const = 0;

    virtual void DeleteKey(const std::string& key) = 0;
    /// Forgets every value and deletes the files.
    virtual void Clear() = 0;

    /// Returns when the files are written.
    virtual void SaveImmiediate() = 0;
    /// Writes the files in the background.
    virtual void Save() = 0;
    virtual void Load(bool isCloudSync) = 0;
};

}  // namespace Corvane::Common
