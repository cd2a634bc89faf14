/*
 * Publishes the scaled length of a tick and counts Timer components down. Clearing is added ahead
 * of counting, so a Timer that reaches 0 stays readable as 0 until a later tick removes it.
 */
#include "game_core/time/time_systems.h"

#include "engine/core/time.h"
#include "game_core/loop/group_system.h"

namespace Corvane {
namespace {

class ClearTimerSystem final : public GameReactiveSystem {
public:
    explicit ClearTimerSystem(Contexts& contexts) : GameReactiveSystem(contexts, GameMatcher::Timer) {}

private:
    bool Filter(GameEntity* entity) const override { return entity->hasTimer(); }

    void Execute(std::span<GameEntity* const> entities) override {
        for (GameEntity* entity : entities) {
            if (entity->timer().value <= 0) entity->RemoveTimer();
        }
    }
};

class UpdateTimerSystem final : public GroupSystem {
public:
    explicit UpdateTimerSystem(Contexts& contexts) : GroupSystem(contexts, GameMatcher::Timer) {}

    void Execute() override {
        // The floor stops the last partial step from going negative: 0.01 left minus a step of
        // 0.02 stores 0.
        for (GameEntity* entity : _group) entity->ReplaceTimer(std::max(entity->timer().value - deltaTime(), 0.0f));
    }
};

}  // namespace

void SetFixedDeltaTimeSystem::Execute() {
    // A fixed step of 0.02 at a time scale of 0.5 publishes 0.01.
    _contexts.game.ReplaceFixedDeltaTime(Time::fixedDeltaTime() * Time::timeScale());
}

TimeSystem::TimeSystem(Contexts& contexts) {
    Add<ClearTimerSystem>(contexts);
    Add<UpdateTimerSystem>(contexts);
}

}  // namespace Corvane
