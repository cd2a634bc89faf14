/*
 * Gives checked access to one JSON value along with its file and path, so that any mistake can say
 * where it is. A node owns neither the value nor the source; both must outlive it. Child nodes
 * extend the path and inherit the finder and the permission to be empty. The As methods check the
 * kind first and end in Fail, which throws, so the code after a check can rely on it.
 */
#include "engine/assets/content_node.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/assets/asset_library.h"

namespace Corvane::Engine {

bool ContentNode::isNull() const { return _value->is_null(); }
bool ContentNode::isNumber() const { return _value->is_number(); }
bool ContentNode::isText() const { return _value->is_string(); }
bool ContentNode::isList() const { return _value->is_array(); }
bool ContentNode::isObject() const { return _value->is_object(); }

bool ContentNode::AsBool() const {
    if (!_value->is_boolean()) FailKind("true or false");
    return _value->get<bool>();
}

int ContentNode::AsInt() const {
    if (!_value->is_number_integer()) FailKind("a whole number");
    // Checked as a double before the conversion, which would otherwise cut the value down:
    // 3000000000 is above 2147483647 and fails.
    if (std::abs(_value->get<double>()) > std::numeric_limits<int>::max()) Fail("the number is too large");
    return _value->get<int>();
}

float ContentNode::AsFloat() const {
    if (!isNumber()) FailKind("a number");
    // A value such as 1e39 fits a double but not a float, and fails here. Whole numbers are
    // accepted as well.
    if (std::abs(_value->get<double>()) > std::numeric_limits<float>::max()) Fail("the number is too large");
    return _value->get<float>();
}

const std::string& ContentNode::AsText() const {
    if (!isText()) FailKind("a text");
    return _value->get_ref<const std::string&>();
}

// Callers can cast the result to an enum whose names are listed in order: among "Float", "Int",
// "Bool" and "Trigger", the text "Bool" gives 2.
int ContentNode::AsChoice(std::span<const char* const> names) const {
    const auto match = std::find(names.begin(), names.end(), AsText());
    if (match == names.end()) Fail(fmt::format("\"{}\" is none of {}", AsText(), fmt::join(names, ", ")));
    return static_cast<int>(match - names.begin());
}

std::vector<ContentNode> ContentNode::Elements() const {
    if (!isList()) FailKind("a list");
    std::vector<ContentNode> elements;
    elements.reserve(_value->size());
    // The size before the insertion is the index of the element, so the first one in "from" gets
    // the path "from[0]".
    for (const Json& element : *_value)
        elements.push_back(Child(element, fmt::format("{}[{}]", _path, elements.size())));
    return elements;
}

std::vector<ContentNode> ContentNode::Elements(std::size_t count) const {
    if (!isList() || _value->size() != count) FailKind(fmt::format("a list of {}", count));
    return Elements();
}

std::vector<std::pair<std::string, ContentNode>> ContentNode::Members() const {
    if (!isObject()) FailKind("an object");
    std::vector<std::pair<std::string, ContentNode>> members;
    // The ordered JSON type keeps the members as the file lists them, and callers may depend on
    // that: an animator layer starts in the first state listed.
    for (auto member = _value->begin(); member != _value->end(); ++member) {
        members.emplace_back(member.key(), Child(member.value(), PathOf(member.key())));
    }
    return members;
}

std::optional<ContentNode> ContentNode::Member(std::string_view name) const {
    if (!isObject()) FailKind("an object");
    const auto member = _value->find(std::string(name));
    // Only a missing member gives nullopt; one that is present with the value null still gives a
    // node.
    if (member == _value->end()) return std::nullopt;
    return Child(*member, PathOf(name));
}

Asset& ContentNode::AsAsset(const std::type_info& type, bool (*isOfType)(const Object&)) const {
    if (!isText() && !isObject()) FailKind("the name of a " + TypeName(type));
    // The asset may not have been read yet, but it already has its final class, so the type check
    // below works.
    Asset& asset = _source->library->Resolve(*this);
    if (!isOfType(asset)) {
        Fail(fmt::format("\"{}\" is a {}, not a {}", asset.name(), TypeName(typeid(asset)), TypeName(type)));
    }
    return asset;
}

Object& ContentNode::AsObject(const std::type_info& type, bool (*isOfType)(const Object&)) const {
    if (!_finder) Fail("only a behaviour can name a scene object");
    const std::vector<Object*> candidates = _finder->Find(AsText());
    if (candidates.empty()) Fail(fmt::format("there is no object \"{}\"", AsText()));
    // A path stands for an object with its transform and behaviours, so the first candidate of the
    // wanted class is taken.
    for (Object* candidate : candidates) {
        if (isOfType(*candidate)) return *candidate;
    }
    Fail(fmt::format("the object \"{}\" has no {}", AsText(), TypeName(type)));
}

void ContentNode::Fail(std::string_view problem) const {
    throw ContentError(fmt::format("{}: {}{}{}", _source->file, _path, _path.empty() ? "" : ": ", problem));
}

void ContentNode::Require(bool condition, std::string_view field, std::string_view problem) const {
    // The field may be missing and have no value of its own, so the child borrows this node's
    // value and serves only to put the field's path into the message.
    if (!condition) Child(*_value, PathOf(field)).Fail(problem);
}

ContentNode ContentNode::WithValue(const Json& value) const { return Child(value, _path); }

ContentNode ContentNode::WithFinder(const IObjectFinder* finder) const {
    ContentNode node = *this;
    node._finder = finder;
    return node;
}

ContentNode ContentNode::AllowingEmpty() const {
    ContentNode node = *this;
    node._mayBeEmpty = true;
    return node;
}

ContentNode ContentNode::Child(const Json& value, std::string path) const {
    ContentNode child(value, *_source, std::move(path));
    child._finder = _finder;
    child._mayBeEmpty = _mayBeEmpty;
    return child;
}

std::string ContentNode::PathOf(std::string_view member) const {
    // The root has an empty path, so its members get no leading dot: "states", then "states.Run".
    return _path.empty() ? std::string(member) : fmt::format("{}.{}", _path, member);
}

void ContentNode::FailKind(std::string_view expected) const {
    // Lists and objects are only summed up, to keep the message short; other values are printed,
    // as in "expected a whole number, found 1.5".
    const std::string found = isList()     ? fmt::format("a list of {}", _value->size())
                              : isObject() ? "an object"
                                           : _value->dump();
    Fail(fmt::format("expected {}, found {}", expected, found));
}

}  // namespace Corvane::Engine
