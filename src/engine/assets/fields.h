#pragma once

#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/assets/content_node.h"
#include "engine/assets/reflected.h"
#include "engine/core/curve.h"
#include "engine/core/enum_names.h"
#include "engine/core/math.h"

namespace Corvane::Engine {

/// For each object of an original, its counterpart in the clone.
using CloneMap = std::unordered_map<const Object*, Object*>;

/// What an editor can tell about a field. Asset is a pointer to a configuration asset; Composite is a record or a list.
enum class FieldKind { Bool, Int, Float, Vector2, Vector3, Asset, Composite, Other };

/// One designer field of one object.
struct Field {
    struct Type {
        FieldKind kind;
        void (*read)(const ContentNode& node, void* value);
        void (*copy)(void* from, void* to, const CloneMap& clones);
        Asset* (*asset)(void* value);
        void (*fields)(void* value, FieldList& fields);
    };

    std::string name;
    void* value = nullptr;
    const Type* type = nullptr;
    const char* tooltip = nullptr;
    bool isRequired = false;
    /// Content may write null for the pointer, or for any pointer in the list, that it holds.
    bool mayBeEmpty = false;
};

/// The fields of an asset, a behaviour or a record (any struct with a Fields function):
///
///     void Weapon::Fields(FieldList& fields) {
///         EquipmentItem::Fields(fields);
///         fields.Add("range", range, "How far it reaches").Require("projectile", projectile);
///     }
///
/// A field is a bool, int, float, string, vector, Quaternion, Color, Curve, Layer, named enumeration, record, pointer
/// to an asset, Ref to something in the same scene or template, or a vector, optional or map by text of those.
/// Any other type becomes one through an overload of ReadValue.
class FieldList {
public:
    template <class T>
    FieldList& Add(std::string name, T& value, const char* tooltip = nullptr);

    /// A field that the content must set: every pointer and Ref that the code uses unchecked is one.
    template <class T>
    FieldList& Require(std::string name, T& value, const char* tooltip = nullptr) {
        Add(std::move(name), value, tooltip);
        _fields.back().isRequired = true;
        return *this;
    }

    /// A pointer, or a list of them, that content may leave empty with null.
    template <class T>
    FieldList& AddEmptiable(std::string name, T& value, const char* tooltip = nullptr) {
        Add(std::move(name), value, tooltip);
        _fields.back().mayBeEmpty = true;
        return *this;
    }

    template <class T>
    static FieldList Of(T& object) {
        FieldList fields;
        object.Fields(fields);
        return fields;
    }

    /// Sets the fields from the members of a content object. A member that is no field is an error.
    void Read(const ContentNode& node) const;
    /// Copies the values into the fields of another object of the same class.
    void CopyTo(const FieldList& target, const CloneMap& clones) const;

    auto begin() const { return _fields.begin(); }
    auto end() const { return _fields.end(); }

private:
    std::vector<Field> _fields;
};

template <class T>
concept Record = !std::derived_from<T, Object> && requires(T value, FieldList fields) {
    value.Fields(fields);
};

template <class T>
bool IsA(const Object& object) {
    return dynamic_cast<const T*>(&object) != nullptr;
}

void ReadValue(const ContentNode& node, bool& value);
void ReadValue(const ContentNode& node, int& value);
void ReadValue(const ContentNode& node, float& value);
void ReadValue(const ContentNode& node, std::string& value);
/// Vectors are lists of numbers; a single number stands for all components.
void ReadValue(const ContentNode& node, Vector2& value);
void ReadValue(const ContentNode& node, Vector2Int& value);
void ReadValue(const ContentNode& node, Vector3& value);
void ReadValue(const ContentNode& node, Vector4& value);
/// Written as angles about x, y and z.
void ReadValue(const ContentNode& node, Quaternion& value);
void ReadValue(const ContentNode& node, Color& value);
void ReadValue(const ContentNode& node, Curve& value);

template <NamedEnum T>
void ReadValue(const ContentNode& node, T& value) {
    value = static_cast<T>(node.AsChoice(EnumNames(T{})));
}

template <Record T>
void ReadValue(const ContentNode& node, T& value) {
    FieldList::Of(value).Read(node);
}

template <class T>
void ReadValue(const ContentNode& node, T*& value) {
    value = node.isNull() && node.mayBeEmpty() ? nullptr : &dynamic_cast<T&>(node.AsAsset(typeid(T), IsA<T>));
}

template <class T>
void ReadValue(const ContentNode& node, Ref<T>& value) {
    value = &dynamic_cast<T&>(node.AsObject(typeid(T), IsA<T>));
}

template <class T>
void ReadValue(const ContentNode& node, std::vector<T>& values) {
    values.clear();
    for (const ContentNode& element : node.Elements()) ReadValue(element, values.emplace_back());
}

template <class T>
void ReadValue(const ContentNode& node, std::optional<T>& value) {
    ReadValue(node, value.emplace());
}

template <class T>
void ReadValue(const ContentNode& node, std::map<std::string, T>& values) {
    values.clear();
    for (const auto& [name, member] : node.Members()) ReadValue(member, values[name]);
}

namespace FieldTypes {

template <class T>
constexpr bool isList = false;
template <class T>
constexpr bool isList<std::vector<T>> = true;
template <class T>
constexpr bool isRef = false;
template <class T>
constexpr bool isRef<Ref<T>> = true;

/// Refs into the original are turned to the clone.
template <class T>
void Copy(T& from, T& to, const CloneMap& clones) {
    to = from;
    if constexpr (isRef<T>) {
        const auto clone = clones.find(from.asObject());
        if (clone != clones.end()) to = dynamic_cast<decltype(to.get())>(clone->second);
    } else if constexpr (Record<T>) {
        FieldList::Of(from).CopyTo(FieldList::Of(to), clones);
    } else if constexpr (isList<T>) {
        for (std::size_t i = 0; i < from.size(); ++i) Copy(from[i], to[i], clones);
    }
}

/// The pointed-to class must be complete, so that every file that lists such a field gets the same kind.
template <class T>
consteval FieldKind PointerKind() {
    using Pointee = std::remove_cv_t<std::remove_pointer_t<T>>;
    if constexpr (std::derived_from<Pointee, Asset>) {
        return Pointee::isConfiguration ? FieldKind::Asset : FieldKind::Other;
    } else {
        return FieldKind::Other;
    }
}

template <class T>
constexpr FieldKind kind = std::same_as<T, bool>      ? FieldKind::Bool
                           : std::same_as<T, int>     ? FieldKind::Int
                           : std::same_as<T, float>   ? FieldKind::Float
                           : std::same_as<T, Vector2> ? FieldKind::Vector2
                           : std::same_as<T, Vector3> ? FieldKind::Vector3
                           : std::is_pointer_v<T>     ? PointerKind<T>()
                           : Record<T> || isList<T>   ? FieldKind::Composite
                                                      : FieldKind::Other;

template <class T>
struct Operations {
    static void Read(const ContentNode& node, void* value) { ReadValue(node, *static_cast<T*>(value)); }

    static void CopyValue(void* from, void* to, const CloneMap& clones) {
        Copy(*static_cast<T*>(from), *static_cast<T*>(to), clones);
    }

    static Asset* AsAsset([[maybe_unused]] void* value) {
        if constexpr (std::is_pointer_v<T>) {
            return const_cast<Asset*>(dynamic_cast<const Asset*>(*static_cast<T*>(value)));
        }
        return nullptr;
    }

    static void ListFields([[maybe_unused]] void* value, [[maybe_unused]] FieldList& fields) {
        if constexpr (Record<T>) {
            static_cast<T*>(value)->Fields(fields);
        } else if constexpr (isList<T>) {
            int index = 0;
            for (auto& element : *static_cast<T*>(value)) fields.Add(std::to_string(index++), element);
        }
    }

    static constexpr Field::Type type{kind<T>, Read, CopyValue, AsAsset, ListFields};
};

}  // namespace FieldTypes

template <class T>
FieldList& FieldList::Add(std::string name, T& value, const char* tooltip) {
    _fields.push_back({std::move(name), &value, &FieldTypes::Operations<T>::type, tooltip});
    return *this;
}

}  // namespace Corvane::Engine
