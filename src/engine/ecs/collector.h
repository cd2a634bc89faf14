#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

#include "engine/ecs/context.h"
#include "engine/ecs/row_set.h"

namespace Corvane::Engine {

/// The part of a Collector that does not depend on the entity class.
class CollectorBase {
public:
    CollectorBase(const CollectorBase&) = delete;
    CollectorBase& operator=(const CollectorBase&) = delete;
    ~CollectorBase();

    int count() const { return _count; }

    void Collect(Entity& entity) {
        if (!_held.Insert(entity._row)) return;
        entity.Retain();
        _collected[_count++] = &entity;
    }

    void Clear();

    /// Empties the collector into a list, in place of what it held. The entities stay retained until the caller
    /// releases them.
    void MoveTo(std::vector<Entity*>& entities);

protected:
    explicit CollectorBase(ContextBase& context);

    void Watch(const MatchRule& rule, GroupEvent event);

    std::span<Entity* const> collected() const { return std::span(_collected).first(_count); }

private:
    friend class ContextBase;

    void Resize(int rowCapacity);
    void StartRound();

    /// Null once the context is gone.
    ContextBase* _context;
    /// Has room for every entity, so that collecting never allocates.
    std::vector<Entity*> _collected;
    int _count = 0;
    /// The rows of the entities that it holds.
    RowSet _held;
};

/// Gathers the entities for which a trigger fires, each once and in order, and retains them until it is emptied.
/// It and its context may be destroyed in either order.
template <class E>
class Collector final : public CollectorBase {
public:
    Collector(Context<E>& context, std::initializer_list<Trigger<E>> triggers) : CollectorBase(context) {
        for (const Trigger<E>& trigger : triggers) Watch(trigger.matcher.rule(), trigger.event);
    }

    std::vector<E*> GetEntities() const {
        std::vector<E*> entities;
        for (Entity* entity : collected()) entities.push_back(static_cast<E*>(entity));
        return entities;
    }
};

}  // namespace Corvane::Engine
