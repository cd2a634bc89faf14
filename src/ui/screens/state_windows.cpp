/*
 * Ties a button and two kinds of window to the state of the game or of the stage. The button asks
 * for a change of state; the windows hear of changes through listeners, each on an entity created
 * in Inject, and open or close in ShowNewState. Their first update applies the state that already
 * holds, so they need not wait for a change to start out right.
 */
#include "ui/screens/state_windows.h"

#include "engine/assets/fields.h"
#include "engine/widgets/controls.h"
#include "game_core/state/game_state.h"

namespace Corvane {

void GameStateButton::Fields(FieldList& fields) { fields.Require("destinationState", destinationState); }

void GameStateButton::Click() {
    GameContext& game = _contexts->game;
    // The lobby shows a tick before a won stage is cleared away. Leaving it by then would skip that for good.
    const GameEntity* stage = game.stageInfoEntity();
    // With 5 of 5 rooms completed the tap is dropped; with 4 of 5, or with no stage at all, it
    // goes on.
    if (stage && stage->roomsCompleted().value == stage->roomsToComplete().value) return;
    if (game.gameState().current != destinationState) ChangeGameState(game, destinationState);
}

void GameStateButton::OnCreate() {
    object().Get<Button>().clicked.Add(*this, [this] { Click(); });
}

void StateWindow::ShowFirstState(bool isWanted) {
    if (isWanted != _window->isActive()) ShowNewState(isWanted);
}

void StateWindow::ShowNewState(bool isWanted) {
    // A window that has only just been told to open is still transparent.
    const bool isOpen = _window->isActive() || object().Get<CanvasGroup>().interactable;
    // Only closing is guarded: a repeated report of the wanted state calls Open again, while a
    // window already shut is not closed twice.
    if (isWanted) {
        _window->Open();
    } else if (isOpen) {
        _window->Close();
    }
}

void GameStateWindow::Fields(FieldList& fields) { fields.Require("openOnState", openOnState); }

void GameStateWindow::Inject(Container& container) {
    container.Fill(_contexts);
    _contexts->game.CreateEntity()->AddAnyGameStateListener(this);
}

void GameStateWindow::OnAnyGameState(GameEntity* /*entity*/, GameState /*previous*/, GameState current) {
    ShowNewState(current == openOnState);
}

void GameStateWindow::OnFirstUpdate() {
    // Without a state yet, the window stays as the scene has it until the listener reports one.
    if (_contexts->game.hasGameState()) ShowFirstState(_contexts->game.gameState().current == openOnState);
}

void StageStateWindow::Fields(FieldList& fields) { fields.Require("openOnState", openOnState); }

void StageStateWindow::Inject(Container& container) {
    container.Fill(_contexts);
    _contexts->game.CreateEntity()->AddAnyStageStateListener(this);
}

void StageStateWindow::OnAnyStageState(GameEntity* /*entity*/, StageState value) { ShowNewState(value == openOnState); }

void StageStateWindow::OnFirstUpdate() {
    const GameEntity* stage = _contexts->game.stageInfoEntity();
    // Between stages there is no entity to ask, and the window is left as it is.
    if (stage) ShowFirstState(stage->stageState().value == openOnState);
}

}  // namespace Corvane
