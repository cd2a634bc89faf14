/*
 * Plays a clip when a turret appears and another when one is removed, both through the "Ingame"
 * player. OnCreate registers the view for both events on one new entity.
 */
#include "ui/combat/turret_sound_view.h"

#include "common/sound/sound_player.h"
#include "engine/assets/fields.h"
#include "engine/audio/audio_clip.h"
#include "game_core/state/game_state.h"

namespace Corvane {

void TurretSoundView::Fields(FieldList& fields) { fields.Add("spawnSound", spawnSound).Add("deathSound", deathSound); }

void TurretSoundView::Inject(Container& container) {
    container.Fill(_contexts);
    _soundPlayer = &container.Resolve<SoundPlayer>("Ingame");
}

void TurretSoundView::OnCreate() {
    GameEntity* listener = _contexts->game.CreateEntity();
    listener->AddAnyTurretListener(this);
    listener->AddAnyTurretRemovedListener(this);
}

void TurretSoundView::OnAnyTurret(GameEntity* /*entity*/) { _soundPlayer->PlayClip(spawnSound, true); }

void TurretSoundView::OnAnyTurretRemoved(GameEntity* /*entity*/) {
    // A removal outside gameplay is no destruction to be heard, so the state is asked at the
    // moment of removal.
    if (IsInGameplay(_contexts->game)) _soundPlayer->PlayClip(deathSound, true);
}

}  // namespace Corvane
