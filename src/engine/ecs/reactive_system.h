#pragma once

#include <initializer_list>
#include <span>
#include <vector>

#include "engine/ecs/collector.h"
#include "engine/ecs/systems.h"

namespace Corvane::Engine {

/// A system that runs for the entities whose triggers have fired since its last run and that pass its filter.
/// What changes during a run is gathered for the next one.
template <class E>
class ReactiveSystem : public ExecuteSystem {
public:
    ~ReactiveSystem() override;

    void Execute() final;

protected:
    ReactiveSystem(Context<E>& context, std::initializer_list<Trigger<E>> triggers);

    /// Asked just before the run, when the entity may have changed again or been destroyed.
    virtual bool Filter(E* /*entity*/) const { return true; }

    /// Never called with an empty list. No entity of the list is used again before the run is over.
    virtual void Execute(std::span<E* const> entities) = 0;

private:
    Collector<E> _collector;
    std::vector<Entity*> _retained;
    std::vector<E*> _passed;
};

template <class E>
ReactiveSystem<E>::ReactiveSystem(Context<E>& context, std::initializer_list<Trigger<E>> triggers)
    : _collector(context, triggers) {}

template <class E>
ReactiveSystem<E>::~ReactiveSystem() = default;

template <class E>
void ReactiveSystem<E>::Execute() {
    if (_collector.count() == 0) return;

    struct ReleaseAtEnd {
        std::vector<Entity*>& entities;
        ~ReleaseAtEnd() {
            for (Entity* entity : entities) entity->Release();
            entities.clear();
        }
    } releaseAtEnd{_retained};

    _collector.MoveTo(_retained);
    _passed.resize(_retained.size());
    E** end = _passed.data();
    for (Entity* entity : _retained) {
        if (Filter(static_cast<E*>(entity))) *end++ = static_cast<E*>(entity);
    }
    if (end != _passed.data()) Execute({_passed.data(), end});
}

}  // namespace Corvane::Engine
