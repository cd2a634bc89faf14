/*
 * Carries out changes to an entity's components, from installing and replacing one to destroying
 * the whole entity. Between calls a slot is null exactly when the mask lacks its index, and the
 * checks here rely on that. Slot and mask are changed before the component's groups hear of it, so
 * that they judge the new state.
 */
#include "engine/ecs/entity.h"

#include <fmt/core.h>

#include <utility>

#include "engine/ecs/context.h"
#include "engine/ecs/ecs_error.h"
#include "engine/ecs/entity_writes.h"

namespace Corvane::Engine {
namespace {

constexpr const char* destroyedHint = "It has been destroyed. Check isEnabled(), or keep it in a handle.";

}  // namespace

ComponentPool& Entity::GetComponentPool(int index) const { return _context->GetComponentPool(index); }

void Entity::ReplaceWithSpareSlowly(int index) {
    if (!Slot(index)) {
        if (!_isEnabled) FailDestroyed("replace", index);
        return AddSpare(index);
    }

    ComponentChannel& channel = _context->_channels[index];
    void*& spare = channel.pool.Top();
    // Put comes before the swap, so the entity still carries the old instance if Put throws.
    channel.entityIndex->Put(*this, spare);
    // spare refers to the top of the pool's list, so the swap leaves the old instance there as the
    // next spare, without a push or pop.
    std::swap(Slot(index), spare);
    channel.ReportReplaced(*this);
}

void Entity::NotifyChanged(int index) {
    if (!Slot(index)) FailAbsent("change", index);
    _context->_channels[index].ReportReplaced(*this);
}

void Entity::SetFlag(int index, bool value) {
    // Setting a flag to the value it has does nothing, so clearing one on a destroyed entity
    // raises no error.
    if (value == HasComponent(index)) return;
    if (!value) return RemoveComponent(index);
    if (!_isEnabled) FailDestroyed("add", index);
    Attach(index, _context->_channels[index].sharedFlag);
}

void Entity::Attach(int index, void* component) {
    Slot(index) = component;
    _components.Add(index);
    for (GroupBase* group : _context->_channels[index].groups) group->Update(*this);
}

void Entity::RemoveComponent(int index) {
    if (!_isEnabled) FailDestroyed("remove", index);
    if (!Slot(index)) FailAbsent("remove", index);

    ComponentChannel& channel = _context->_channels[index];
    _components.Remove(index);
    channel.TakeBack(*this, std::exchange(Slot(index), nullptr));
    for (GroupBase* group : channel.groups) group->Update(*this);
}

void Entity::Destroy() {
    if (!_isEnabled) throw EcsError(fmt::format("Cannot destroy {}!", ToString()), destroyedHint);

    _isEnabled = false;
    // The mask is emptied in one step, so no group sees the entity with only some of its
    // components gone.
    std::exchange(_components, {}).ForEach([this](int index) {
        ComponentChannel& channel = _context->_channels[index];
        channel.TakeBack(*this, std::exchange(Slot(index), nullptr));
        for (GroupBase* group : channel.groups) group->Remove(*this);
    });
    // Gives up the reference taken in Create. The entity becomes reusable now only if nothing else
    // retains it.
    Release();
}

void Entity::Recycle() { _context->_reusable.push_back(this); }

std::string Entity::ToString() const { return fmt::format("{} entity {}", _context->ToString(), _creationIndex); }

void Entity::FailAbsent(const char* action, int index) const {
    throw EcsError(fmt::format("Cannot {} {}: {} does not have it!", action,
                               _context->contextInfo().componentNames[index], ToString()),
                   _isEnabled ? "Check that the entity has the component first." : destroyedHint);
}

void Entity::FailPresent(int index) const {
    throw EcsError(
        fmt::format("Cannot add {}: {} already has it!", _context->contextInfo().componentNames[index], ToString()),
        "Replace the component if the entity may have it.");
}

void Entity::FailDestroyed(const char* action, int index) const {
    throw EcsError(fmt::format("Cannot {} {}: {} is not enabled!", action,
                               _context->contextInfo().componentNames[index], ToString()),
                   destroyedHint);
}

void FailEmptyEntityHandle() {
    throw EcsError("Used an entity handle that is empty or whose entity has been destroyed!", "Test the handle first.");
}

}  // namespace Corvane::Engine
