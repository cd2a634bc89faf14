/*
 * Keeps the members of a group in order of entry as the components of entities change. Update
 * tests an entity against the rule and passes it to Add or Remove, which do nothing if its
 * membership already fits. Leaving only blanks a place in the list, and the gaps are closed later,
 * when no cursor is open. Collectors are told last, once the list, positions, bits and count
 * agree.
 */
#include "engine/ecs/group.h"

#include <fmt/core.h>

#include "engine/ecs/collector.h"
#include "engine/ecs/ecs_error.h"

namespace Corvane::Engine {

GroupBase::~GroupBase() = default;

Entity* GroupBase::Single() const {
    if (_count > 1) {
        throw EcsError(fmt::format("Cannot get the single entity of {}: it holds {}!", _rule.ToString(), _count),
                       "Make sure that at most one entity matches.");
    }
    // The count is 0 or 1 here, but the list may still have gaps around the one member.
    for (Entity* member : _members) {
        if (member) return member;
    }
    return nullptr;
}

void GroupBase::Resize(int rowCapacity) {
    _positions.resize(rowCapacity, absent);
    _memberRows.Resize(rowCapacity);
}

void GroupBase::Update(Entity& entity) {
    if (_rule.Matches(entity._components)) {
        Add(entity);
    } else {
        Remove(entity);
    }
}

void GroupBase::Add(Entity& entity) {
    if (!_memberRows.Insert(entity._row)) return;
    // Gaps left during a walk are still open.
    if (_members.size() == _members.capacity()) CloseGapsIfWorthwhile();
    _positions[entity._row] = static_cast<int>(_members.size());
    _members.push_back(&entity);
    ++_count;
    for (CollectorBase* collector : _addedCollectors) collector->Collect(entity);
}

void GroupBase::Remove(Entity& entity) {
    if (!_memberRows.Has(entity._row)) return;
    _memberRows.Erase(entity._row);
    int& position = _positions[entity._row];
    _members[position] = nullptr;
    position = absent;
    --_count;
    CloseGapsIfWorthwhile();
    for (CollectorBase* collector : _removedCollectors) collector->Collect(entity);
}

void GroupBase::CloseGapsIfWorthwhile() {
    // Waiting until most places are gaps keeps the cost per removal constant.
    if (static_cast<int>(_members.size()) <= 2 * _count || _cursorCount > 0) return;

    int kept = 0;
    // Stops at the last member, since whatever follows is gaps that the resize cuts off.
    for (std::size_t i = 0; kept < _count; ++i) {
        if (Entity* member = _members[i]) {
            _positions[member->_row] = kept;
            _members[kept++] = member;
        }
    }
    _members.resize(kept);
}

}  // namespace Corvane::Engine
