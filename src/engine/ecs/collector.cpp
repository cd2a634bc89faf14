/*
 * Collects entities between rounds for a context whose groups and component channels hold pointers
 * to the collector. Watch adds those pointers and the destructor removes them. Clear and MoveTo
 * both end a round through StartRound, but only Clear releases the entities.
 */
#include "engine/ecs/collector.h"

#include "engine/ecs/component_channel.h"

namespace Corvane::Engine {

CollectorBase::CollectorBase(ContextBase& context) : _context(&context) {
    Resize(context._rowCapacity);
    context._collectors.push_back(this);
}

CollectorBase::~CollectorBase() {
    if (!_context) return;

    Clear();
    std::erase(_context->_collectors, this);
    // Groups and channels keep plain pointers, so each one must go before the collector does.
    for (const auto& group : _context->_groups) {
        std::erase(group->_addedCollectors, this);
        std::erase(group->_removedCollectors, this);
    }
    for (ComponentChannel& channel : _context->_channels) {
        std::erase_if(channel.watchers, [this](const auto& watcher) { return watcher.collector == this; });
    }
}

void CollectorBase::Watch(const MatchRule& rule, GroupEvent event) {
    GroupBase& group = _context->GroupFor(rule);
    if (event != GroupEvent::Removed) group._addedCollectors.push_back(this);
    if (event != GroupEvent::Added) group._removedCollectors.push_back(this);

    for (int index = 0; index < _context->totalComponents(); ++index) {
        if (!rule.allOf.Has(index) && !rule.anyOf.Has(index)) continue;
        ComponentMask alone;
        alone.Add(index);
        // When this component alone satisfies the rule, the watcher carries no group. A rule that
        // needs two components, or excludes one, keeps its group.
        const bool isAlwaysMember = rule.noneOf.isEmpty() && rule.Matches(alone);
        _context->_channels[index].watchers.push_back({isAlwaysMember ? nullptr : &group, this});
    }
}

void CollectorBase::Clear() {
    for (Entity* entity : collected()) entity->Release();
    StartRound();
}

void CollectorBase::MoveTo(std::vector<Entity*>& entities) {
    // Nothing is released here: the holds on the entities pass to the caller, who must release
    // them. The copy comes before StartRound, which empties the collection.
    entities.assign(collected().begin(), collected().end());
    StartRound();
}

void CollectorBase::Resize(int rowCapacity) {
    _collected.resize(rowCapacity);
    _held.Resize(rowCapacity);
}

void CollectorBase::StartRound() {
    // Erasing row by row reads every entity once more. Once they outnumber the set's words, wiping the words is
    // cheaper.
    if (_count > _held.wordCount()) {
        _held.Clear();
    } else {
        for (const Entity* entity : collected()) _held.Erase(entity->_row);
    }
    _count = 0;
}

}  // namespace Corvane::Engine
