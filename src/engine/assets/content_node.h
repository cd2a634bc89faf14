#pragma once

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/object.h"

namespace Corvane::Engine {

class Asset;
class AssetLibrary;
class ContentNode;

using Json = nlohmann::ordered_json;

/// Content that cannot be used. The message names the file and the field.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Finds what a behaviour's field names inside its own scene or template.
class IObjectFinder {
public:
    virtual ~IObjectFinder() = default;
    /// The object at a path, its transform and its behaviours; empty when there is no such object.
    virtual std::vector<Object*> Find(std::string_view path) const = 0;
};

/// Where a piece of content comes from.
struct ContentSource {
    AssetLibrary* library = nullptr;
    std::string file;
    /// An abstract asset only serves as the base of others, so it may leave required fields open.
    bool isAbstract = false;
};

/// One value of a content file. Reading it as a kind that it is not throws a ContentError.
class ContentNode {
public:
    ContentNode(const Json& value, const ContentSource& source, std::string path = {})
        : _value(&value), _source(&source), _path(std::move(path)) {}

    bool isNull() const;
    bool isNumber() const;
    bool isText() const;
    bool isList() const;
    bool isObject() const;

    bool AsBool() const;
    int AsInt() const;
    float AsFloat() const;
    const std::string& AsText() const;
    /// The position of this text among the names.
    int AsChoice(std::span<const char* const> names) const;

    std::vector<ContentNode> Elements() const;
    /// The elements of a list that must have exactly this many.
    std::vector<ContentNode> Elements(std::size_t count) const;
    std::vector<std::pair<std::string, ContentNode>> Members() const;
    std::optional<ContentNode> Member(std::string_view name) const;

    /// The asset that this text names, or a new one when the value is an object with a "type" or a "base".
    Asset& AsAsset(const std::type_info& type, bool (*isOfType)(const Object&)) const;
    /// What this path names in the same scene or template.
    Object& AsObject(const std::type_info& type, bool (*isOfType)(const Object&)) const;

    [[noreturn]] void Fail(std::string_view problem) const;
    /// Fails with the field's name unless the condition holds.
    void Require(bool condition, std::string_view field, std::string_view problem) const;

    const Json& json() const { return *_value; }
    const ContentSource& source() const { return *_source; }
    const std::string& path() const { return _path; }
    ContentNode WithValue(const Json& value) const;
    ContentNode WithFinder(const IObjectFinder* finder) const;
    /// The same value, where null stands for an empty pointer, also in the elements of a list.
    ContentNode AllowingEmpty() const;
    bool mayBeEmpty() const { return _mayBeEmpty; }

private:
    ContentNode Child(const Json& value, std::string path) const;
    std::string PathOf(std::string_view member) const;
    [[noreturn]] void FailKind(std::string_view expected) const;

    const Json* _value;
    const ContentSource* _source;
    std::string _path;
    const IObjectFinder* _finder = nullptr;
    bool _mayBeEmpty = false;
};

}  // namespace Corvane::Engine
