#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/names.h"

namespace Corvane::Engine {

/// A type's name without its namespaces, as content and messages spell it.
std::string TypeName(const std::type_info& type);
/// A type's name with its namespaces, joined by dots: "Corvane.Common.Timer".
std::string FullTypeName(const std::type_info& type);

/// Anything that a Ref can name. Objects are made and destroyed on the main thread only.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    /// Never used for another object of this process.
    int instanceId() const { return _instanceId; }

private:
    template <class>
    friend class Ref;

    // A Ref reads only the generation of its slot, so the generations lie apart from the objects, sixteen to a
    // cache line, where the many Refs read each frame find most of them near.
    static std::vector<std::uint32_t> _generations;
    static std::vector<Object*> _objects;
    static std::vector<std::uint32_t> _freeSlots;

    std::uint32_t _slot;
    int _instanceId;
};

/// Thrown when a Ref is used that is empty or whose target is gone.
class EmptyRefError : public std::logic_error {
public:
    EmptyRefError() : std::logic_error("Used a reference that is empty or whose object has been destroyed") {}
};

/// Names an Object across frames without keeping it alive, and reads as empty once the object is gone.
/// T may be an interface, provided that the class behind it is an Object.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
    Ref(U* target) requires std::convertible_to<U*, T*> : _target(target) {
        if (!target) return;
        if constexpr (std::derived_from<U, Object>) {
            _slot = static_cast<const Object*>(target)->_slot;
        } else {
            _slot = dynamic_cast<const Object&>(*target)._slot;
        }
        _generation = Object::_generations[_slot];
    }

    template <class U>
    Ref(const Ref<U>& other) requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) : Ref(other.get()) {}

    T* get() const { return _target && Object::_generations[_slot] == _generation ? _target : nullptr; }
    Object* asObject() const { return get() ? Object::_objects[_slot] : nullptr; }

    T* operator->() const {
        if (T* target = get()) return target;
        throw EmptyRefError();
    }
    T& operator*() const { return *operator->(); }

    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& other) const { return get() == other.get(); }

private:
    T* _target = nullptr;
    std::uint32_t _slot = 0;
    std::uint32_t _generation = 0;
};

}  // namespace Corvane::Engine
