/*
 * Plays the destruction sound of a picked entity through the "UI" sound player; an entity without
 * that component stays silent.
 */
#include "ui/pickups/pickups_sound_view.h"

#include "engine/injection/container.h"

namespace Corvane {

void PickupsSoundView::Inject(Container& container) {
    container.Fill(_contexts);
    _soundPlayer = &container.Resolve<SoundPlayer>("UI");
}

void PickupsSoundView::OnPickupPicked(GameEntity* pickup) {
    if (pickup->hasDestructionSound()) _soundPlayer->PlayClip(pickup->destructionSound().value, true);
}

}  // namespace Corvane
