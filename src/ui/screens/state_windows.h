#pragma once

#include "common/gui/window.h"
#include "entity_model/entities.h"

namespace Corvane {

/// Has the button on its object move the game to a state.
class GameStateButton : public Behaviour {
public:
    GameState destinationState = GameState::Gameplay;

    void Fields(FieldList& fields) override;
    void Inject(Container& container) override { container.Fill(_contexts); }

    void Click();

private:
    void OnCreate() override;

    Contexts* _contexts = nullptr;
};

/// Base of the behaviours that keep the window on their object open during one state.
class StateWindow : public Behaviour {
protected:
    /// At the start a window that is as it should be is left alone.
    void ShowFirstState(bool isWanted);
    void ShowNewState(bool isWanted);

    Contexts* _contexts = nullptr;

private:
    void OnCreate() override { _window = &object().Get<GUI::Window>(); }

    Ref<GUI::Window> _window;
};

class GameStateWindow : public StateWindow, public IAnyGameStateListener {
public:
    GameState openOnState = GameState::None;

    void Fields(FieldList& fields) override;
    void Inject(Container& container) override;
    void OnAnyGameState(GameEntity* entity, GameState previous, GameState current) override;

private:
    void OnFirstUpdate() override;
};

class StageStateWindow : public StateWindow, public IAnyStageStateListener {
public:
    StageState openOnState = StageState::GoingOn;

    void Fields(FieldList& fields) override;
    void Inject(Container& container) override;
    void OnAnyStageState(GameEntity* entity, StageState value) override;

private:
    void OnFirstUpdate() override;
};

}  // namespace Corvane
