/*
 * Spreads the start-up over many frames in one routine, which waits for the core scene and its
 * first tick before it loads the scenes that depend on them. Apart from that, a small behaviour
 * sets a flag in the game context when the application loses focus.
 */
#include "game_core/boot/boot_strapper.h"

#include "engine/assets/fields.h"
#include "engine/injection/container.h"
#include "engine/scene/scenes.h"
#include "entity_model/entities.h"

namespace Corvane {

void BootStrapper::Fields(FieldList& fields) {
    fields.Require("coreScene", coreScene).Add("additionalScenesToLoad", additionalScenesToLoad);
}

void BootStrapper::OnFirstUpdate() { Routines::Start(*this, LoadRoutine()); }

Routine BootStrapper::LoadRoutine() {
    co_await Scenes::Load(coreScene->name()).Wait();

    // The interface expects the player and the stage, which the first tick completes.
    const GameContext& game = Scenes::container().Resolve<Contexts>().game;
    while (!game.hasFixedDeltaTime()) co_await NextFrame();

    // Each load is awaited before the next begins, so a scene can count on those listed before it.
    for (const Scene* scene : additionalScenesToLoad) co_await Scenes::Load(scene->name()).Wait();
    SetCoreSceneActive();
    // Comes last because the routine was started on this object's behaviour.
    object().Destroy();
}

void BootStrapper::SetCoreSceneActive() const { Scenes::SetActiveScene(coreScene->name()); }

void IgnoreFixedStepSystemsInNextUpdateOnOutOfFocusSetter::Inject(Container& container) { container.Fill(_contexts); }

void IgnoreFixedStepSystemsInNextUpdateOnOutOfFocusSetter::OnApplicationFocus(bool hasFocus) {
    // Only losing focus sets the flag; getting it back leaves the flag as it is.
    if (!hasFocus) _contexts->game.setIgnoreFixedStepSystemsInNextUpdate(true);
}

}  // namespace Corvane
