#pragma once

#include <map>
#include <memory>
#include <set>
#include <variant>

#include "common/storage/storage_service.h"

namespace Corvane::Common {

/// A list or dictionary as it was read from a file. It is never changed, so threads can share it.
using StoredCollection = std::shared_ptr<const nlohmann::ordered_json>;

using StoredValue = std::variant<std::monostate, bool, int, std::int64_t, float, double, std::string, StringList,
                                 ObjectEntry, StoredCollection>;

using KeySet = std::set<std::string>;

/// Everything in the store. The key sets tell what kind a value had before JSON lost it.
struct StoreContents {
    std::map<std::string, StoredValue> values;
    KeySet dontSyncKeys;
    KeySet stringLists;
    KeySet objects;
    KeySet ints;
};

/// Each conversion is empty when the value has no such form.
namespace StoredValues {

std::optional<bool> ToBool(const StoredValue& value);
std::optional<int> ToInt(const StoredValue& value);
std::optional<std::int64_t> ToLong(const StoredValue& value);
std::optional<float> ToFloat(const StoredValue& value);
std::optional<std::string> ToString(const StoredValue& value);

const char* KindOf(const StoredValue& value);

/// An object becomes a text that holds its entry; a number that is not finite becomes a text that reads back as it.
nlohmann::ordered_json ToJson(const StoredValue& value);
StoredValue FromJson(const nlohmann::ordered_json& json);

}  // namespace StoredValues

}  // namespace Corvane::Common
