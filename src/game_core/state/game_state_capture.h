#pragma once

#include <cstdint>

#include "common/names.h"
#include "entity_model/entities.h"

namespace Corvane {

struct ComponentInfo {
    int componentId;
    ComponentCopy component;

    bool operator==(const ComponentInfo&) const = default;
};

/// The serializable components of one entity, in index order.
struct EntityInfo {
    std::vector<ComponentInfo> components;

    bool operator==(const EntityInfo&) const = default;
};

/// The Game context at one moment, oldest entity first.
struct GameStateSnapshot {
    std::int64_t gameServerTick = 0;
    std::vector<EntityInfo> gameEntities;
};

/// Answers a CaptureGameStateRequest with a CapturedGameState. Add it to a tree while debugging.
class GameStateCaptureSystem final : public InputReactiveSystem {
public:
    explicit GameStateCaptureSystem(Contexts& contexts)
        : InputReactiveSystem(contexts, InputMatcher::CaptureGameStateRequest) {}

private:
    void Execute(std::span<InputEntity* const> requests) override;
};

}  // namespace Corvane
