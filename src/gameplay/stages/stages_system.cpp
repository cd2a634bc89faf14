#include "gameplay/stages/stages_system.h"

#include "game_core/state/game_state.h"

namespace Corvane {
namespace {

class CreateStageInfoSystem final : public EnterGameStateSystem {
public:
    explicit CreateStageInfoSystem(Contexts& contexts) : EnterGameStateSystem(contexts, GameState::PreGameplay) {}

private:
    void OnEnter(GameState /*previous*/) override {
        _contexts.game.setStageInfo(true);
        GameEntity* stage = _contexts.game.stageInfoEntity();
        stage->ReplaceLevel(1);
        stage->ReplaceStageState(StageState::GoingOn);
        stage->ReplaceRoomsToComplete(3);
        stage->ReplaceRoomsCompleted(0);
    }
};

}  // namespace

StagesSystem::StagesSystem(Contexts& contexts) { Add<CreateStageInfoSystem>(contexts); }

}  // namespace Corvane
