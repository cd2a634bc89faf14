#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <new>
#include <span>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/names.h"

namespace Corvane::Engine {

/// What the framework knows of a component class. Components are plain records without a common base.
struct ComponentType {
    /// With its namespace, as in "Corvane.HealthComponent".
    std::string_view fullName;
    const std::type_info* id = nullptr;
    /// A flag has no fields, so every entity that carries it shares this one instance. Null for other components.
    void* sharedFlag = nullptr;
    std::size_t size = 0;
    std::size_t alignment = 0;
    /// Makes and ends an instance in memory that its pool holds.
    void (*construct)(void* place) = nullptr;
    void (*destruct)(void* component) = nullptr;
    /// Copies on the heap, for keeping values away from the pools.
    void* (*copy)(const void* component) = nullptr;
    void (*destroy)(void* component) = nullptr;
    bool (*equal)(const void* a, const void* b) = nullptr;

    /// Whether it holds plain values only, so that a copy means something away from the running game.
    bool isSerializable() const { return copy != nullptr; }

    /// A class counts as serializable when it can be compared.
    template <class T>
    static constexpr ComponentType Of(std::string_view fullName) {
        ComponentType type{fullName, &typeid(T)};
        if constexpr (std::is_empty_v<T>) type.sharedFlag = &flagInstance<T>;
        type.size = sizeof(T);
        type.alignment = alignof(T);
        type.construct = [](void* place) { new (place) T(); };
        type.destruct = [](void* component) { static_cast<T*>(component)->~T(); };
        if constexpr (std::equality_comparable<T>) {
            type.copy = [](const void* component) -> void* { return new T(*static_cast<const T*>(component)); };
            type.destroy = [](void* component) { delete static_cast<T*>(component); };
            type.equal = [](const void* a, const void* b) {
                return *static_cast<const T*>(a) == *static_cast<const T*>(b);
            };
        }
        return type;
    }

private:
    template <class T>
    static inline T flagInstance;
};

/// A context's name and its components in index order.
struct ContextInfo {
    std::string_view name;
    std::span<const std::string_view> componentNames;
    std::span<const ComponentType> componentTypes;

    /// -1 when the class is no component of this context.
    int IndexOfComponentType(const std::type_info& type) const;
    int IndexOfComponentType(std::string_view fullName) const;
    std::vector<int> IndicesOfComponentTypes(std::span<const std::type_info* const> types) const;
};

/// The values that a serializable component had at one moment.
class ComponentCopy {
public:
    ComponentCopy(const ComponentType& type, const void* component);

    /// Null when the copy is of another class.
    template <class T>
    const T* As() const {
        return *_type->id == typeid(T) ? static_cast<const T*>(_values.get()) : nullptr;
    }

    bool operator==(const ComponentCopy& other) const;

private:
    const ComponentType* _type;
    std::shared_ptr<void> _values;
};

/// The instances of one component that are on no entity, last in, first out. It makes them side by side in blocks of
/// its own, so that a system which reads one component of many entities finds them close together, and it ends them
/// all when it goes: every instance comes back to its pool before that.
class ComponentPool {
public:
    explicit ComponentPool(const ComponentType& type) : _type(&type) {}
    ComponentPool(ComponentPool&&) = default;
    ~ComponentPool();

    int count() const { return static_cast<int>(_instances.size()); }

    /// Makes instances ahead of their use. Flags need none.
    void Prewarm(int count);

    /// The instance to be used next, made now if there is none.
    void* Spare() { return _instances.empty() ? AddInstance() : Top(); }

    void*& Top() { return _instances.back(); }
    void Pop() { _instances.pop_back(); }
    void Push(void* instance) { _instances.push_back(instance); }

private:
    struct FreeBlock {
        void operator()(std::byte* block) const;
        std::size_t alignment;
    };
    using Block = std::unique_ptr<std::byte[], FreeBlock>;

    void* AddInstance();
    void AddBlock();

    const ComponentType* _type;
    std::vector<void*> _instances;
    std::vector<Block> _blocks;
    /// How many instances of the last block are made.
    int _madeInLastBlock = 0;
};

}  // namespace Corvane::Engine
