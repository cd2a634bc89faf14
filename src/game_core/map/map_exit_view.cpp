/*
 * Compares the stage's completed waves with its target on each update and passes the result to the
 * effect and the animator.
 */
#include "game_core/map/map_exit_view.h"

#include "engine/animation/animator.h"
#include "engine/assets/fields.h"
#include "engine/injection/container.h"
#include "game_core/state/game_state.h"

namespace Corvane {

void MapExitView::Fields(FieldList& fields) { fields.Require("openEffect", openEffect); }

void MapExitView::Inject(Container& container) { container.Fill(_contexts); }

void MapExitView::OnUpdate() {
    const GameEntity* stage = _contexts->game.stageInfoEntity();
    const bool isOpen = IsInGameplay(_contexts->game) && stage && stage->hasWavesCompleted() &&
                        stage->hasWavesToComplete() && stage->wavesCompleted().value == stage->wavesToComplete().value;
    // The effect's own active flag serves as the last shown state, so the animator is written just
    // when the exit opens or shuts.
    if (isOpen == openEffect->isActive()) return;
    openEffect->setActive(isOpen);
    object().Get<Animator>().SetBool("Open", isOpen);
}

}  // namespace Corvane
