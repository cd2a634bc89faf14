/*
 * Owns a context's entities, component pools, groups and entity indices and keeps them in step. An
 * entity gets its row once and keeps it through every reuse, and the tables sized by row grow
 * before a new row is handed out. Each component index has a channel, through which entities reach
 * the pool, groups and index that a change concerns. Groups and indices that are made late are
 * first filled from the entities that already exist.
 */
#include "engine/ecs/context.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

#include "engine/ecs/component_channel.h"
#include "engine/ecs/ecs_error.h"

namespace Corvane::Engine {
namespace {

std::string HolderName(std::string_view componentName) {
    std::string name = fmt::format("{}Entity", componentName);
    // There is always a first character, since "Entity" is appended: "Health" gives
    // "healthEntity".
    name[0] = static_cast<char>(std::tolower(name[0]));
    return name;
}

}  // namespace

ContextBase::ContextBase(const ContextInfo& info) : _info(info) {
    _channels.reserve(info.componentTypes.size());
    for (const ComponentType& type : info.componentTypes) _channels.emplace_back(type);
}

ContextBase::~ContextBase() {
    for (CollectorBase* collector : _collectors) {
        // A collector may outlive the context, so it is cut off here, while the entities still
        // exist.
        collector->_context = nullptr;
        collector->StartRound();
    }
    // The pools free the components.
    for (const auto& entity : _entities) {
        // Each pool must have its instances back before the members are destroyed, since it ends
        // only those in its list. Destroyed entities have an empty mask and give nothing back.
        entity->_components.ForEach([&](int index) { _channels[index].TakeBack(*entity, entity->Slot(index)); });
    }
}

int ContextBase::count() const {
    return static_cast<int>(std::ranges::count_if(_entities, [](const auto& entity) { return entity->_isEnabled; }));
}

ComponentPool& ContextBase::GetComponentPool(int index) { return _channels.at(index).pool; }

Entity* ContextBase::Create() {
    if (_reusable.empty()) AddReusableEntity();
    Entity* entity = _reusable.back();
    _reusable.pop_back();
    // A new index for each life lets a handle to an earlier life of the same entity read as empty.
    entity->_creationIndex = _nextCreationIndex++;
    entity->_isEnabled = true;
    // Destroy gives up this reference.
    entity->Retain();
    return entity;
}

void ContextBase::AddReusableEntity() {
    const int row = static_cast<int>(_entities.size());
    if (row == _rowCapacity) {
        // Rows run from 0 to _rowCapacity - 1, so row 64 is the first to need more room, and the
        // tables grow to 128 before its entity is made.
        _rowCapacity *= 2;
        for (const auto& group : _groups) group->Resize(_rowCapacity);
        for (const auto& index : _entityIndices) index->Resize(_rowCapacity);
        for (CollectorBase* collector : _collectors) collector->Resize(_rowCapacity);
    }
    // Row 70 falls in block 1 at lane 6, and its slot for component 2 is at 2 * 64 + 6 = 134 of
    // that block. make_unique zeroes the block, so every slot starts out null, which means absent.
    const int lane = row % Entity::entitiesPerBlock;
    if (lane == 0) _slotBlocks.push_back(std::make_unique<void*[]>(totalComponents() * Entity::entitiesPerBlock));

    Entity& entity = *_entities.emplace_back(NewEntity());
    entity._context = this;
    entity._slots = &_slotBlocks.back()[lane];
    entity._row = row;
    _reusable.push_back(&entity);
}

std::vector<Entity*> ContextBase::LiveEntities() const {
    std::vector<Entity*> live;
    for (const auto& entity : _entities) {
        if (entity->_isEnabled) live.push_back(entity.get());
    }
    // Entities are reused out of order, so row order says nothing about age.
    std::ranges::sort(live, {}, &Entity::creationIndex);
    return live;
}

void ContextBase::Reset() {
    for (Entity* entity : LiveEntities()) entity->Destroy();
    _nextCreationIndex = 0;
}

GroupBase& ContextBase::GroupFor(const MatchRule& rule) {
    for (const auto& group : _groups) {
        if (group->_rule == rule) return *group;
    }
    if (rule.allOf.isEmpty() && rule.anyOf.isEmpty()) {
        throw EcsError(fmt::format("Cannot make a group of \"{}\"!", rule.ToString()),
                       "A matcher must ask for at least one component.");
    }

    GroupBase& group = *_groups.emplace_back(NewGroup(rule));
    // Must come before the updates below, as rows up to _rowCapacity - 1 may already be in use.
    group.Resize(_rowCapacity);
    for (int index = 0; index < totalComponents(); ++index) {
        // The group joins only the channels that its rule watches, so changes to other components
        // cost it nothing.
        if (rule.Watches(index)) _channels[index].groups.push_back(&group);
    }
    for (Entity* entity : LiveEntities()) group.Update(*entity);
    return group;
}

PrimaryEntityIndex& ContextBase::AddEntityIndex(std::string_view name, int componentIndex,
                                                PrimaryEntityIndex::KeyOf keyOf) {
    ComponentChannel& channel = _channels.at(componentIndex);
    if (channel.entityIndex ||
        std::ranges::any_of(_entityIndices, [&](auto& other) { return other->name() == name; })) {
        throw EcsError(fmt::format("Cannot add entity index {} to {}!", name, ToString()),
                       "Its name or its component already has an index.");
    }

    // The index is filled before the channel points to it, so an exception on the way leaves the
    // context without a half-built index.
    auto index = std::make_unique<PrimaryEntityIndex>(name, keyOf);
    index->Resize(_rowCapacity);
    for (const auto& entity : _entities) {
        if (entity->HasComponent(componentIndex)) index->Put(*entity, entity->GetComponent(componentIndex));
    }
    channel.entityIndex = index.get();
    return *_entityIndices.emplace_back(std::move(index));
}

const PrimaryEntityIndex& ContextBase::GetEntityIndex(std::string_view name) const {
    for (const auto& index : _entityIndices) {
        if (index->name() == name) return *index;
    }
    throw EcsError(fmt::format("{} has no entity index {}!", ToString(), name), "Add the index before using it.");
}

Entity* ContextBase::FindHolder(int index) const {
    // The group is looked up once and then cached. The pointer stays good because _groups holds
    // each group by unique_ptr and none is removed while the context lives.
    if (!_channels[index].holders) {
        // Making the group on first use changes nothing that a caller can see.
        auto& self = const_cast<ContextBase&>(*this);
        MatchRule rule{.componentNames = _info.componentNames.data()};
        rule.allOf.Add(index);
        self._channels[index].holders = &self.GroupFor(rule);
    }
    return _channels[index].holders->Single();
}

Entity* ContextBase::RequireHolder(int index) const {
    if (Entity* holder = FindHolder(index)) return holder;
    const std::string_view name = _info.componentNames[index];
    throw EcsError(fmt::format("{} has no entity with {}!", ToString(), _info.componentTypes[index].fullName),
                   fmt::format("You should check if the context has a {} first.", HolderName(name)));
}

void ContextBase::RequireNoHolder(int index) const {
    if (!FindHolder(index)) return;
    const std::string_view name = _info.componentNames[index];
    throw EcsError(
        fmt::format("Could not set {}!\n{} already has an entity with {}!", name, ToString(),
                    _info.componentTypes[index].fullName),
        fmt::format("You should check if the context already has a {} before setting it or use context.Replace{}().",
                    HolderName(name), name));
}

}  // namespace Corvane::Engine
