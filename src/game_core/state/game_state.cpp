/*
 * Writes the game state, keeping the old one beside it, and tells whether a stage is in play.
 */
#include "game_core/state/game_state.h"

namespace Corvane {
namespace {

class InitGameStateSystem final : public InitializeSystem {
public:
    explicit InitGameStateSystem(Contexts& contexts) : _contexts(contexts) {}

    void Initialize() override {
        // Gives the context a state to start from, so the change below records None as previous.
        _contexts.game.SetGameState(GameState::None, GameState::None);
        ChangeGameState(_contexts.game, GameState::PreGameplay);
    }

private:
    Contexts& _contexts;
};

}  // namespace

void ChangeGameState(GameContext& game, GameState newState) {
    game.ReplaceGameState(game.hasGameState() ? game.gameState().current : GameState::None, newState);
}

bool IsStageGoingOn(const GameContext& game) {
    const GameEntity* stage = game.stageInfoEntity();
    // The stage pointer is tested before it is read, as there may be no stage.
    return IsInGameplay(game) && stage && stage->stageState().value == StageState::GoingOn;
}

GameStateSystem::GameStateSystem(Contexts& contexts) { Add<InitGameStateSystem>(contexts); }

}  // namespace Corvane
