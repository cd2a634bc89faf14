/*
 * Keeps the stage widgets in step with the stage through listeners: its number, the progress of
 * the wave and the notice that a room is complete. The progress bar and the notice build their
 * tweens once at creation, and later events only restart or pause them.
 */
#include "ui/hud/stage_labels.h"

#include "common/utilities/text_format.h"
#include "engine/assets/fields.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/widget_tweens.h"

namespace Corvane {

void CurrentStageLevelLabel::Fields(FieldList& fields) { fields.Add("offset", offset); }

void CurrentStageLevelLabel::OnLevel(GameEntity* /*entity*/, int value) {
    // A stage of 3 with an offset of 1 shows as 04, and a sum too large for the type stops at its
    // limit instead of wrapping.
    _label->setText(FormatText("{0:00}", SaturatingAdd(value, offset)));
}

void CurrentStageLevelLabel::OnCreate() {
    _label = &object().Get<Label>();
    stage().AddLevelListener(this);
    OnLevel(&stage(), stage().level().value);
}

void AnimateOnCurrentStageChanged::Fields(FieldList& fields) { fields.Require("animation", animation); }

void WaveProgressBar::Fields(FieldList& fields) { fields.Add("tweenDuration", tweenDuration); }

void WaveProgressBar::OnAnyEnemiesKilled(GameEntity* entity, int value) {
    if (!entity->hasGeneratedEnemiesCount()) return;
    // With 20 enemies generated, 5 kills give 0.25.
    SetProgress(Clamp01(static_cast<float>(value) / static_cast<float>(entity->generatedEnemiesCount().value)));
}

void WaveProgressBar::SetProgress(float progress) {
    if (progress > 0) {
        _currentTweener.RestartToward(progress);
    } else {
        // The tween is stopped first, as a running one would write over the zero. The bar thus
        // empties at once but fills gradually.
        _currentTweener.Pause();
        _image->OwnMaterial().SetFloat(MaterialProperty::progress, 0);
    }
}

void WaveProgressBar::OnCreate() {
    _image = &object().Get<Image>();
    _currentTweener = WidgetTweens::Progress(*_image, 0, tweenDuration).Kept();
    SetProgress(0);
    stage().AddCurrentWaveListener(this);
    _contexts->game.CreateEntity()->AddAnyEnemiesKilledListener(this);
}

void RoomCompleteLabel::Fields(FieldList& fields) {
    fields.Add("showTime", showTime).Add("visibleTime", visibleTime).Add("hideTime", hideTime).Add("label", label);
}

void RoomCompleteLabel::OnAnyWavesCompleted(GameEntity* entity, int value) {
    if (value == entity->wavesToComplete().value) _showSequence.Restart();
}

void RoomCompleteLabel::OnCreate() {
    CanvasGroup& group = object().Get<CanvasGroup>();
    // The alpha the group has at creation is the one it fades in to. With the default times it is
    // fully shown at 0.2, starts to fade at 1.2 and is gone at 1.4.
    _showSequence = Tweens::Sequence(group)
                        .Insert(0, WidgetTweens::Fade(group, group.alpha, showTime).From(0.0f))
                        .Insert(showTime + visibleTime, WidgetTweens::Fade(group, 0, hideTime))
                        .Kept()
                        .Pause();
    _contexts->game.CreateEntity()->AddAnyWavesCompletedListener(this);
}

}  // namespace Corvane
