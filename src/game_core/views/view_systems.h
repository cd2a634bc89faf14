#pragma once

#include "game_core/loop/injectable_feature.h"

namespace Corvane {

namespace Common {
class IObjectPoolService;
}

/// Gives every entity with a LoadViewRequest its view from the pool, and binds the two.
class ViewsSystem final : public InjectableFeature {
public:
    explicit ViewsSystem(Contexts& contexts);
};

/// Unbinds the view of an entity that is being destroyed and hands it back to the pool.
class DestroyViewSystem final : public GameReactiveSystem {
public:
    explicit DestroyViewSystem(Contexts& contexts) : GameReactiveSystem(contexts, GameMatcher::Destroy) {}

    void Inject(Container& container) override;

private:
    bool Filter(GameEntity* entity) const override { return entity->hasView() && entity->isDestroy(); }
    void Execute(std::span<GameEntity* const> entities) override;

    IObjectPoolService* _objectPoolService = nullptr;
};

}  // namespace Corvane
