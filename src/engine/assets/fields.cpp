/*
 * Reads content nodes into the fields of objects and copies field values from one object to
 * another. FieldList::Read matches each member of a node to a field by name and calls the read
 * function of its type, which ends in one of the ReadValue overloads; a record builds its own
 * FieldList there and recurses. Values that do not fit are reported through Fail on the node at
 * fault. The code after a Fail uses what was just found missing, so it relies on Fail not
 * returning.
 */
#include "engine/assets/fields.h"

#include <algorithm>

namespace Corvane::Engine {
namespace {

template <class Vector>
void ReadVector(const ContentNode& node, Vector& value) {
    // A lone number is repeated for each component, so 2 read into a Vector3 gives (2, 2, 2).
    const std::vector<ContentNode> components =
        node.isNumber() ? std::vector(Vector::length(), node) : node.Elements(Vector::length());
    for (int i = 0; i < Vector::length(); ++i) ReadValue(components[i], value[i]);
}

std::vector<Curve::Key> ReadKeys(const ContentNode& node) {
    std::vector<Curve::Key> keys;
    for (const ContentNode& element : node.Elements()) {
        const std::vector<ContentNode> pair = element.Elements(2);
        const Curve::Key key{pair[0].AsFloat(), pair[1].AsFloat()};
        // An equal time fails too: keys at 0, 1 and 1 are rejected at the third.
        if (!keys.empty() && key.time <= keys.back().time) element.Fail("the keys of a curve must rise in time");
        keys.push_back(key);
    }
    if (keys.empty()) node.Fail("a curve needs a key");
    return keys;
}

}  // namespace

// Fields is virtual, so the list also holds what derived classes add.
void Asset::Read(const ContentNode& node) { FieldList::Of(*this).Read(node); }

void FieldList::Read(const ContentNode& node) const {
    for (const auto& [name, member] : node.Members()) {
        const auto field = std::ranges::find(_fields, name, &Field::name);
        if (field == _fields.end()) member.Fail("unknown field");
        // The permission for null travels with the node, because ReadValue for a pointer sees only
        // the node and not the field.
        field->type->read(field->mayBeEmpty ? member.AllowingEmpty() : member, field->value);
    }
    // Abstract content may leave out required fields, but its unknown members have already been
    // rejected above.
    if (node.source().isAbstract) return;
    for (const Field& field : _fields) {
        node.Require(!field.isRequired || node.Member(field.name), field.name, "the field is missing");
    }
}

void FieldList::CopyTo(const FieldList& target, const CloneMap& clones) const {
    // Fields are paired by position and not by name, so both lists must come from the same class
    // and list their fields in the same order.
    for (std::size_t i = 0; i < _fields.size(); ++i) {
        _fields[i].type->copy(_fields[i].value, target._fields.at(i).value, clones);
    }
}

void ReadValue(const ContentNode& node, bool& value) { value = node.AsBool(); }
void ReadValue(const ContentNode& node, int& value) { value = node.AsInt(); }
void ReadValue(const ContentNode& node, float& value) { value = node.AsFloat(); }
void ReadValue(const ContentNode& node, std::string& value) { value = node.AsText(); }
void ReadValue(const ContentNode& node, Vector2& value) { ReadVector(node, value); }
void ReadValue(const ContentNode& node, Vector2Int& value) { ReadVector(node, value); }
void ReadValue(const ContentNode& node, Vector3& value) { ReadVector(node, value); }
void ReadValue(const ContentNode& node, Vector4& value) { ReadVector(node, value); }

void ReadValue(const ContentNode& node, Quaternion& value) {
    const std::vector<ContentNode> angles = node.Elements(3);
    value = FromEuler({angles[0].AsFloat(), angles[1].AsFloat(), angles[2].AsFloat()});
}

void ReadValue(const ContentNode& node, Color& value) {
    const std::optional<Color> color = Color::FromHex(node.AsText());
    if (!color) node.Fail("a colour is written #RRGGBB or #RRGGBBAA");
    value = *color;
}

void ReadValue(const ContentNode& node, Curve& value) {
    if (node.isNumber()) {
        value = Curve::Constant(node.AsFloat());
    } else if (node.isObject()) {
        const std::optional<ContentNode> keys = node.Member("smooth");
        // Counting the members also catches a stray field beside "smooth".
        if (!keys || node.Members().size() != 1) node.Fail("a rounded curve has the one field \"smooth\"");
        value = Curve(ReadKeys(*keys), true);
    } else {
        value = Curve(ReadKeys(node));
    }
}

}  // namespace Corvane::Engine
