#pragma once

#include "common/names.h"
#include "entity_model/entities.h"

namespace Corvane {

/// A system that runs in every tick over one group of Game entities.
class GroupSystem : public ExecuteSystem {
protected:
    GroupSystem(Contexts& contexts, const Matcher<GameEntity>& matcher)
        : _contexts(contexts), _group(contexts.game.GetGroup(matcher)) {}

    /// The seconds that this tick simulates.
    float deltaTime() const { return _contexts.game.fixedDeltaTime().value; }

    Contexts& _contexts;
    GameGroup& _group;
};

}  // namespace Corvane
