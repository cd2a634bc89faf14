/*
 * Switches panels as gameplay input starts and stops. Both behaviours subscribe during injection
 * and from then on only react to the event.
 */
#include "ui/hud/input_panels.h"

#include "common/utilities/canvas_group_extensions.h"
#include "engine/assets/fields.h"
#include "engine/widgets/widget_tweens.h"
#include "game_core/time/slowmotion.h"

namespace Corvane {
namespace {

constexpr float fadeSeconds = 0.2f;

}  // namespace

void SlowmotionPanel::Fields(FieldList& fields) { fields.Require("canvas", canvas); }

void SlowmotionPanel::Inject(Container& container) {
    // Hides the group and returns before subscribing, so no event can show it again and the unset
    // _fade is never used.
    if (!container.Resolve<SlowmotionConfig>().isEnabled) return CanvasGroupExtensions::SetActive(*canvas, false);
    _fade = WidgetTweens::Fade(*canvas, 1, fadeSeconds).Kept().Pause();
    container.Resolve<Contexts>().game.CreateEntity()->AddAnyIsGameplayInputActiveListener(this);
}

void SlowmotionPanel::OnAnyIsGameplayInputActive(GameEntity* /*entity*/, bool value) {
    _fade.RestartToward(value ? 0.0f : 1.0f);
    // Touches are cut off at once rather than after the fade, so a panel still fading out does not
    // catch them.
    canvas->interactable = !value;
    canvas->blocksTouches = !value;
}

void SetActiveOnGameplayInputActive::Fields(FieldList& fields) {
    fields.Add("setActive", setActive, "Active while the player steers, or else while they do not");
}

void SetActiveOnGameplayInputActive::Inject(Container& container) {
    container.Resolve<Contexts>().game.CreateEntity()->AddAnyIsGameplayInputActiveListener(this);
}

}  // namespace Corvane
