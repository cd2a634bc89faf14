#pragma once

#include "entity_model/entities.h"

namespace Corvane {

/// Runs with the stage-info entity when it has got or changed a component that it still has.
class StageInfoSystem : public GameReactiveSystem {
protected:
    StageInfoSystem(Contexts& contexts, const ComponentMatcher<GameEntity>& component)
        : GameReactiveSystem(contexts, GameMatcher::AllOf(GameMatcher::StageInfo, component)),
          _matching(contexts.game.GetGroup(GameMatcher::AllOf(GameMatcher::StageInfo, component))) {}

    virtual void OnChanged(GameEntity& stage) = 0;

private:
    bool Filter(GameEntity* /*entity*/) const final { return _matching.count() > 0; }
    void Execute(std::span<GameEntity* const> entities) final { OnChanged(*entities.front()); }

    GameGroup& _matching;
};

}  // namespace Corvane
