#pragma once

#include "entity_model/entities.h"
#include "game_core/loop/injectable_feature.h"

namespace Corvane {

namespace Common {
class IStorageService;
}
class AmplitudeSdk;

/// At start-up, reports the install (once), the attribution (when it arrives) and the session.
class AppAnalyticsSystem final : public InjectableFeature {
public:
    explicit AppAnalyticsSystem(Contexts& contexts);
};

/// At start-up, sets the user properties that describe the player. Days are UTC days.
class AmplitudeSystem final : public InjectableFeature {
public:
    explicit AmplitudeSystem(Contexts& contexts);
};

/// Would report where the install came from; the attribution event carries that, so no feature runs it.
class SetMediaSourceAmplitudeUserPropertySystem final : public InitializeSystem {
public:
    void Inject(Container& container) override;

private:
    void Initialize() override {}

    Common::IStorageService* _storageService = nullptr;
};

/// Raises the user property of the highest stage completed when a stage is finished.
class UpdateMaxLevelCompletedAmplitudeUserPropertySystem final : public GameReactiveSystem {
public:
    explicit UpdateMaxLevelCompletedAmplitudeUserPropertySystem(Contexts& contexts)
        : GameReactiveSystem(contexts, GameMatcher::FinishStageCommand) {}

    void Inject(Container& container) override;

private:
    bool Filter(GameEntity* entity) const override { return entity->isStageInfo(); }
    void Execute(std::span<GameEntity* const> entities) override;

    Common::IStorageService* _storageService = nullptr;
    AmplitudeSdk* _amplitude = nullptr;
};

}  // namespace Corvane
