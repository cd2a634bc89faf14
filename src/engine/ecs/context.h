#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/ecs/component_type.h"
#include "engine/ecs/entity_index.h"
#include "engine/ecs/group.h"

namespace Corvane::Engine {

struct ComponentChannel;

/// The part of a Context that does not depend on the entity class.
class ContextBase {
public:
    ContextBase(const ContextBase&) = delete;
    ContextBase& operator=(const ContextBase&) = delete;
    virtual ~ContextBase();

    const ContextInfo& contextInfo() const { return _info; }
    int totalComponents() const { return static_cast<int>(_info.componentTypes.size()); }
    std::string_view ToString() const { return _info.name; }

    /// The number of live entities.
    int count() const;

    ComponentPool& GetComponentPool(int index);

    /// Indexes the entities that have a component by a key read from it. A component can have one index.
    PrimaryEntityIndex& AddEntityIndex(std::string_view name, int componentIndex, PrimaryEntityIndex::KeyOf keyOf);
    const PrimaryEntityIndex& GetEntityIndex(std::string_view name) const;

    /// Destroys every entity and counts creation indices from 0 again, which makes older handles meaningless.
    void Reset();

protected:
    explicit ContextBase(const ContextInfo& info);

    Entity* Create();
    GroupBase& GroupFor(const MatchRule& rule);
    std::vector<Entity*> LiveEntities() const;

    /// The one entity with a unique component, or null. Throws when several have it.
    Entity* FindHolder(int index) const;
    Entity* RequireHolder(int index) const;
    void RequireNoHolder(int index) const;

private:
    friend class CollectorBase;
    friend class Entity;

    virtual Entity* NewEntity() const = 0;
    virtual GroupBase* NewGroup(const MatchRule& rule) const = 0;

    void AddReusableEntity();

    ContextInfo _info;
    std::vector<ComponentChannel> _channels;
    /// Live or not, by row.
    std::vector<std::unique_ptr<Entity>> _entities;
    std::vector<std::unique_ptr<void*[]>> _slotBlocks;
    std::vector<Entity*> _reusable;
    std::vector<std::unique_ptr<GroupBase>> _groups;
    std::vector<std::unique_ptr<PrimaryEntityIndex>> _entityIndices;
    std::vector<CollectorBase*> _collectors;
    int _rowCapacity = 64;
    int _nextCreationIndex = 0;
};

/// Owns the entities of class E, their components and their groups.
template <class E>
class Context : public ContextBase {
public:
    using EntityHandler = std::function<void(Context& context, E* entity)>;

    E* CreateEntity();

    /// The same live group for equal matchers. Look it up once and keep the reference.
    Group<E>& GetGroup(const Matcher<E>& matcher);

    /// Every live entity, oldest first.
    std::vector<E*> GetEntities() const;

    /// Handlers hear of each new entity, in the order in which they were added, for the life of the context.
    void OnEntityCreated(EntityHandler handler);

protected:
    explicit Context(const ContextInfo& info);
    ~Context() override;

private:
    Entity* NewEntity() const override;
    GroupBase* NewGroup(const MatchRule& rule) const override;

    std::vector<EntityHandler> _entityCreatedHandlers;
};

template <class E>
Context<E>::Context(const ContextInfo& info) : ContextBase(info) {}

template <class E>
Context<E>::~Context() = default;

template <class E>
E* Context<E>::CreateEntity() {
    E* entity = static_cast<E*>(Create());
    for (const EntityHandler& handler : _entityCreatedHandlers) handler(*this, entity);
    return entity;
}

template <class E>
Group<E>& Context<E>::GetGroup(const Matcher<E>& matcher) {
    return static_cast<Group<E>&>(GroupFor(matcher.rule()));
}

template <class E>
std::vector<E*> Context<E>::GetEntities() const {
    std::vector<E*> entities;
    for (Entity* entity : LiveEntities()) entities.push_back(static_cast<E*>(entity));
    return entities;
}

template <class E>
void Context<E>::OnEntityCreated(EntityHandler handler) {
    _entityCreatedHandlers.push_back(std::move(handler));
}

template <class E>
Entity* Context<E>::NewEntity() const {
    return new E();
}

template <class E>
GroupBase* Context<E>::NewGroup(const MatchRule& rule) const {
    return new Group<E>(rule);
}

}  // namespace Corvane::Engine
