#pragma once

#include <vector>

#include "engine/ecs/collector.h"
#include "engine/ecs/component_type.h"
#include "engine/ecs/entity_index.h"

namespace Corvane::Engine {

/// All that a context keeps for one component index: its pool and whoever must hear of its changes.
struct ComponentChannel {
    /// A collector that hears of a replacement on the members of a group, or on any entity if there is no group.
    struct Watcher {
        const GroupBase* group;
        CollectorBase* collector;
    };

    explicit ComponentChannel(const ComponentType& type) : pool(type), sharedFlag(type.sharedFlag) {}

    [[gnu::always_inline]] void ReportReplaced(Entity& entity) const {
        for (const Watcher& watcher : watchers) {
            if (!watcher.group || watcher.group->Contains(&entity)) watcher.collector->Collect(entity);
        }
    }

    void TakeBack(Entity& entity, void* component) {
        if (entityIndex) entityIndex->Remove(entity);
        if (!sharedFlag) pool.Push(component);
    }

    ComponentPool pool;
    PrimaryEntityIndex* entityIndex = nullptr;
    std::vector<Watcher> watchers;
    std::vector<GroupBase*> groups;
    void* sharedFlag;
    /// The group of this component alone, once it has been looked up as unique.
    GroupBase* holders = nullptr;
};

}  // namespace Corvane::Engine
