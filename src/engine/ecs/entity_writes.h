#pragma once

// The writes that every Add and Replace of a component goes through. Include this where an entity class defines its
// component members.
#include <utility>

#include "engine/ecs/component_channel.h"
#include "engine/ecs/context.h"

namespace Corvane::Engine {

inline void* Entity::SpareComponent(int index) { return _context->_channels[index].pool.Spare(); }

inline void Entity::AddSpare(int index) {
    if (!_isEnabled) FailDestroyed("add", index);
    if (Slot(index)) FailPresent(index);

    ComponentChannel& channel = _context->_channels[index];
    void* component = channel.pool.Top();
    if (channel.entityIndex) channel.entityIndex->Put(*this, component);
    channel.pool.Pop();
    Attach(index, component);
}

inline void Entity::ReplaceWithSpare(int index) {
    void*& slot = Slot(index);
    ComponentChannel& channel = _context->_channels[index];
    if (!slot || channel.entityIndex) return ReplaceWithSpareSlowly(index);

    std::swap(slot, channel.pool.Top());
    channel.ReportReplaced(*this);
}

}  // namespace Corvane::Engine
