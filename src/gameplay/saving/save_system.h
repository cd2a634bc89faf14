#pragma once

#include "engine/injection/container.h"
#include "game_core/loop/injectable_feature.h"

namespace Corvane {

/// Copies the player's progress into the save store as it changes, and has the files written when a wave ends or
/// another feature raises SaveRequest.
class SaveSystem final : public InjectableFeature {
public:
    explicit SaveSystem(Contexts& contexts);
};

/// Asks for a write when the stage-info entity becomes a wave. It stands in no tree.
class SaveOnWaveChangedSystem final : public GameReactiveSystem {
public:
    explicit SaveOnWaveChangedSystem(Contexts& contexts) : GameReactiveSystem(contexts, GameMatcher::Wave) {}

private:
    bool Filter(GameEntity* entity) const override { return entity->isStageInfo() && entity->isWave(); }
    void Execute(std::span<GameEntity* const> /*entities*/) override { _contexts.game.setSaveRequest(true); }
};

/// The place for save operations that belong to no system. There are none so far.
class SaveService : public Injectable {
public:
    void Inject(Container& container) override { container.Fill(_contexts); }

private:
    Contexts* _contexts = nullptr;
};

class SaveInstaller : public IInstaller {
public:
    void InstallBindings(Container& container) override { container.Bind<SaveService>().ToSingle(); }
};

}  // namespace Corvane
