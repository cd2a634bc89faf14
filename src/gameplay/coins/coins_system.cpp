/*
 * Turns kills into coins in two steps: each killed enemy yields an AddCoinsRequest entity, and a
 * second system books such requests on the player. Because requests are plain entities, any other
 * source of coins can use the same booking.
 */
#include "gameplay/coins/coins_system.h"

#include "engine/injection/container.h"
#include "gameplay/stages/stage_info.h"
#include "gameplay/stages/stages_config.h"

namespace Corvane {
namespace {

class RequestCoinsForKilledEnemiesSystem final : public GameReactiveSystem {
public:
    explicit RequestCoinsForKilledEnemiesSystem(Contexts& contexts)
        : GameReactiveSystem(contexts, GameMatcher::AllOf(GameMatcher::Enemy, GameMatcher::Killed)) {}

    void Inject(Container& container) override { container.Fill(_stagesConfig); }

private:
    bool Filter(GameEntity* entity) const override { return entity->isEnemy() && entity->isKilled(); }

    void Execute(std::span<GameEntity* const> enemies) override {
        const int room = CurrentRoomNumber(*_contexts.game.stageInfoEntity());
        const int coins = _stagesConfig->GetCoinsForEnemyInRoom(room);
        // One request per enemy, all for the same amount, as the payment depends on the room and
        // not on the enemy.
        for (std::size_t i = 0; i < enemies.size(); ++i) _contexts.game.CreateEntity()->AddAddCoinsRequest(coins);
    }

    StagesConfig* _stagesConfig = nullptr;
};

class AddCoinsSystem final : public GameReactiveSystem {
public:
    explicit AddCoinsSystem(Contexts& contexts) : GameReactiveSystem(contexts, GameMatcher::AddCoinsRequest) {}

private:
    bool Filter(GameEntity* entity) const override { return entity->hasAddCoinsRequest(); }

    void Execute(std::span<GameEntity* const> requests) override {
        GameEntity* player = _contexts.game.playerEntity();
        for (GameEntity* request : requests) {
            // Read anew for each request, so that the changes join up: 10 coins and two requests
            // of 5 are reported as 10 to 15 and 15 to 20. The sum stops at the limit of int
            // instead of wrapping round.
            const int oldValue = player->coins().value;
            const int newValue = SaturatingAdd(oldValue, request->addCoinsRequest().value);
            _contexts.game.CreateEntity()->AddCoinsChanged(player, oldValue, newValue);
            player->ReplaceCoins(newValue);
            request->setDestroy(true);
        }
    }
};

}  // namespace

CoinsSystem::CoinsSystem(Contexts& contexts) {
    Add<RequestCoinsForKilledEnemiesSystem>(contexts);
    Add<AddCoinsSystem>(contexts);
}

}  // namespace Corvane
