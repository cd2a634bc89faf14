#pragma once

#include "entity_model/entities.h"

namespace Corvane {

/// Destroys every entity of a group at the end of the tick.
template <class E>
class CleanupGroupSystem final : public CleanupSystem {
public:
    explicit CleanupGroupSystem(const Group<E>& group) : _group(group) {}

    void Cleanup() override {
        for (E* entity : _group) entity->Destroy();
    }

private:
    const Group<E>& _group;
};

/// Sweeps away the requests, events and marks that last one tick, so that their makers and handlers need not.
class GameCleanupSystems final : public Feature {
public:
    explicit GameCleanupSystems(Contexts& contexts);
};

}  // namespace Corvane
