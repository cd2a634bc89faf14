#pragma once

#include <span>
#include <vector>

#include "entity_model/entities.h"

namespace Corvane {

/// Who hears of a change: the listeners on the changed entity, or those on any entity.
enum class EventScope { Self, Any };

/// Works out which listeners hear of which changed entities. A derived class makes the calls for one event.
template <class E>
class EventSystem : public ReactiveSystem<E> {
protected:
    EventSystem(Context<E>& context, EventScope scope, GroupEvent event, ComponentMatcher<E> source,
                ComponentMatcher<E> listeners)
        : ReactiveSystem<E>(context, {Trigger<E>(source, event)}),
          _sourceIndex(source.index),
          _listenersIndex(listeners.index),
          _isAddedEvent(event == GroupEvent::Added),
          _anyListeners(scope == EventScope::Any ? &context.GetGroup(listeners) : nullptr) {}

private:
    /// Copies the changed component, so that all listeners get the same values whatever the first ones do.
    virtual void ReadValues(E* /*changed*/) {}
    virtual void CallListeners(E* listening, E* changed) = 0;

    bool Filter(E* entity) const final {
        return entity->HasComponent(_sourceIndex) == _isAddedEvent &&
               (_anyListeners || entity->HasComponent(_listenersIndex));
    }

    void Execute(std::span<E* const> entities) final {
        for (E* changed : entities) {
            // A listener called earlier in this run may have taken away what is about to be read.
            if (_isAddedEvent && !changed->HasComponent(_sourceIndex)) continue;
            ReadValues(changed);
            if (_anyListeners) {
                for (E* listening : *_anyListeners) CallListeners(listening, changed);
            } else if (changed->HasComponent(_listenersIndex)) {
                CallListeners(changed, changed);
            }
        }
    }

    int _sourceIndex;
    int _listenersIndex;
    bool _isAddedEvent;
    const Group<E>* _anyListeners;
};

}  // namespace Corvane
