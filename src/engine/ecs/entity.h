#pragma once

#include <cstddef>
#include <string>

#include "engine/ecs/component_mask.h"

namespace Corvane::Engine {

class ComponentPool;
class ContextBase;

/// A set of components, addressed by index. Its context owns it and uses it again once it has been destroyed and
/// nothing retains it, so keep an EntityHandle rather than a pointer across ticks.
class Entity {
public:
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity() = default;

    int creationIndex() const { return _creationIndex; }
    bool isEnabled() const { return _isEnabled; }
    const ComponentMask& components() const { return _components; }

    bool HasComponent(int index) const { return _components.Has(index); }
    void* GetComponent(int index) const {
        void* component = Slot(index);
        if (!component) FailAbsent("get", index);
        return component;
    }
    void RemoveComponent(int index);
    ComponentPool& GetComponentPool(int index) const;

    /// Removes every component at once: the entity leaves its groups and enters none on the way.
    void Destroy();

    /// Keeps the entity from being used again, though not from being destroyed.
    void Retain() { ++_retainCount; }
    void Release() {
        if (--_retainCount == 0) Recycle();
    }

    std::string ToString() const;

protected:
    Entity() = default;

    /// The pooled instance that the next AddSpare or ReplaceWithSpare installs. Write every field of it first.
    /// These three are on the path of every change, so they are inline; entity_writes.h holds them.
    inline void* SpareComponent(int index);
    inline void AddSpare(int index);
    [[gnu::always_inline]] inline void ReplaceWithSpare(int index);

    void SetFlag(int index, bool value);

    /// Reports a component that was edited in place as replaced.
    void NotifyChanged(int index);

private:
    friend class CollectorBase;
    friend class ContextBase;
    friend class GroupBase;
    friend class PrimaryEntityIndex;

    /// The slots of this many entities are interleaved, so that a system that reads a few components of many entities
    /// finds them side by side in memory.
    static constexpr int entitiesPerBlock = 64;

    void*& Slot(int index) const { return _slots[index * entitiesPerBlock]; }
    void Attach(int index, void* component);
    /// A replacement that acts as an add, or that an entity index must hear of.
    void ReplaceWithSpareSlowly(int index);
    void Recycle();

    [[noreturn, gnu::cold]] void FailAbsent(const char* action, int index) const;
    [[noreturn, gnu::cold]] void FailPresent(int index) const;
    [[noreturn, gnu::cold]] void FailDestroyed(const char* action, int index) const;

    void** _slots = nullptr;
    ContextBase* _context = nullptr;
    /// Its place in the tables of groups, collectors and indices, the same through all its lives.
    int _row = 0;
    int _creationIndex = 0;
    int _retainCount = 0;
    bool _isEnabled = false;
    ComponentMask _components;
};

[[noreturn, gnu::cold]] void FailEmptyEntityHandle();

/// Names an entity across ticks and reads as empty once that entity is destroyed, even if it has been used again.
/// It must not be read after the entity's context is gone.
template <class E>
class EntityHandle {
public:
    EntityHandle() = default;
    EntityHandle(E* entity) : _entity(entity), _creationIndex(entity ? entity->creationIndex() : -1) {}

    E* get() const {
        return _entity && _entity->isEnabled() && _entity->creationIndex() == _creationIndex ? _entity : nullptr;
    }

    E* operator->() const {
        if (E* entity = get()) return entity;
        FailEmptyEntityHandle();
    }
    E& operator*() const { return *operator->(); }

    explicit operator bool() const { return get() != nullptr; }

    /// Stays readable after the entity is destroyed; -1 if the handle never named one.
    int creationIndex() const { return _creationIndex; }

    /// Whether both were made from the same life of the same entity, ended or not.
    bool operator==(const EntityHandle&) const = default;
    bool operator==(std::nullptr_t) const { return get() == nullptr; }

private:
    E* _entity = nullptr;
    int _creationIndex = -1;
};

}  // namespace Corvane::Engine
