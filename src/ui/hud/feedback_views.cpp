/*
 * Connects the feedback views to their services on injection. The sound views subscribe later, in
 * OnCreate, which needs the _contexts filled here.
 */
#include "ui/hud/feedback_views.h"

#include "engine/assets/fields.h"
#include "engine/audio/audio_clip.h"

namespace Corvane {

void ClipSoundView::Fields(FieldList& fields) { fields.Add("sound", sound); }

void ClipSoundView::Inject(Container& container) {
    container.Fill(_contexts);
    _soundPlayer = &container.Resolve<SoundPlayer>("Ingame");
}

void VibrationView::Inject(Container& container) {
    container.Resolve<Contexts>().game.CreateEntity()->AddAnyDamageDealtListener(this);
}

}  // namespace Corvane
