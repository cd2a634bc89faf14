#pragma once

#include "game_core/loop/injectable_feature.h"

namespace Corvane {

/// Moves the game to a state, keeping the present one as the previous.
void ChangeGameState(GameContext& game, GameState newState);

inline bool IsInGameplay(const GameContext& game) { return game.gameState().current == GameState::Gameplay; }

/// In play, with the stage neither won nor lost.
bool IsStageGoingOn(const GameContext& game);

/// Starts the game in PreGameplay.
class GameStateSystem final : public InjectableFeature {
public:
    explicit GameStateSystem(Contexts& contexts);
};

/// Runs once when the game enters a state.
class EnterGameStateSystem : public GameReactiveSystem {
protected:
    EnterGameStateSystem(Contexts& contexts, GameState state)
        : GameReactiveSystem(contexts, GameMatcher::GameState), _state(state) {}

    virtual void OnEnter(GameState previous) = 0;

private:
    bool Filter(GameEntity* entity) const final {
        return entity->hasGameState() && entity->gameState().current == _state;
    }
    void Execute(std::span<GameEntity* const> entities) final { OnEnter(entities.front()->gameState().previous); }

    GameState _state;
};

/// Runs once when the game leaves a state.
class ExitGameStateSystem : public GameReactiveSystem {
protected:
    ExitGameStateSystem(Contexts& contexts, GameState state)
        : GameReactiveSystem(contexts, GameMatcher::GameState), _state(state) {}

    virtual void OnExit(GameState current) = 0;

private:
    bool Filter(GameEntity* entity) const final {
        return entity->hasGameState() && entity->gameState().previous == _state;
    }
    void Execute(std::span<GameEntity* const> entities) final { OnExit(entities.front()->gameState().current); }

    GameState _state;
};

/// Runs once when the stage enters a state.
class EnterStageStateSystem : public GameReactiveSystem {
protected:
    EnterStageStateSystem(Contexts& contexts, StageState state)
        : GameReactiveSystem(contexts, GameMatcher::StageState), _state(state) {}

    virtual void OnEnter() = 0;

private:
    bool Filter(GameEntity* entity) const final {
        return entity->hasStageState() && entity->stageState().value == _state;
    }
    void Execute(std::span<GameEntity* const> /*entities*/) final { OnEnter(); }

    StageState _state;
};

}  // namespace Corvane
