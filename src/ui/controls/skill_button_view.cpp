/*
 * Shows the charge of one skill on its button and requests the skill on a tap. SkillButtonView
 * listens to the cooldown of the skill's entity, turns it into a share from 0 to 1 and hands that
 * to SkillFillView, which slides between a locked and an unlocked pose. A tap does not run the
 * skill here: it creates a request entity that names the skill and the player.
 */
#include "ui/controls/skill_button_view.h"

#include "common/utilities/text_format.h"
#include "engine/assets/fields.h"
#include "engine/audio/audio_clip.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/widgets.h"
#include "gameplay/skills/skill.h"

namespace Corvane {
namespace {

bool IsListening(const GameEntity& skillEntity, const ISkillCooldownListener* listener) {
    return skillEntity.hasSkillCooldownListener() &&
           std::ranges::any_of(skillEntity.skillCooldownListener().value,
                               [listener](const Ref<ISkillCooldownListener>& each) { return each.get() == listener; });
}

}  // namespace

void SkillFillView::Fields(FieldList& fields) {
    fields.Require("fill", fill)
        .Require("full", full)
        .Require("label", label)
        .Add("lockedPosition", lockedPosition)
        .Add("unlockedPosition", unlockedPosition)
        .Add("unlockedSize", unlockedSize);
}

void SkillFillView::OnCreate() {
    constexpr float slideTime = 0.3f;
    const auto slide = [this](float value) { UpdateTweenerValue(value); };
    // Unscaled time keeps the slide moving while the game clock stands still.
    _tweener = Tweens::Value(*this, 0.0f, 1.0f, slideTime, slide).Unscaled().Kept().Pause();
}

// The skills are charged afresh in the lobby, out of sight: a slide left to run would show its "100%" fading out over
// the first frames of the run.
void SkillFillView::OnUpdate() {
    if (!_tweener.isPlaying() || Widgets::IsVisible(rect())) return;
    _tweener.Pause();
    UpdateTweenerValue(1);
}

void SkillFillView::SetFill(float value) {
    // Only a change of state starts a slide: 0.4 to 0.6 moves nothing, 0.9 to 1 unlocks, and any
    // fall locks. The old value is needed for this, so it is overwritten only afterwards. The
    // exact comparison holds because a finished cooldown is passed as exactly 1.
    if (value == 1 && _fillValue < 1) {
        SetLocked(false);
    } else if (value < _fillValue) {
        SetLocked(true);
    }
    _fillValue = value;
    // Cutting off the fraction keeps "100%" for a full charge: 0.999 still reads 99%.
    label->setText(FormatText("{0}%", TruncateToInt(value * 100)));
    fill->fillAmount = value;
}

void SkillFillView::SetLocked(bool isLocked) {
    _isLocked = isLocked;
    full->setEnabled(!isLocked);
    // The slide reads _isLocked to find its direction, so the flag is set before the restart.
    _tweener.Restart();
}

void SkillFillView::UpdateTweenerValue(float value) {
    // The tween always runs from 0 to 1, and the flag turns it round. With an unlockedSize of 0.6,
    // a quarter of the way into unlocking gives locked = 0.75, a size of 0.9 and a label alpha of
    // 0.75.
    const float locked = _isLocked ? value : 1 - value;
    const float size = Lerp(unlockedSize, 1.0f, locked);
    rect().setAnchoredPosition(Lerp(unlockedPosition, lockedPosition, locked));
    transform().setLocalScale({size, size, 0});
    label->color.a = locked;
}

void SkillButtonView::Fields(FieldList& fields) {
    fields.Require("targetSkill", targetSkill)
        .Add("isVisualisingFilling", isVisualisingFilling)
        .Add("fillFullImage", fillFullImage, "Shown while the skill is ready")
        .Add("fillEmptyImage", fillEmptyImage, "Shown while it charges")
        .Add("usedSound", usedSound)
        .Add("useFailedSound", useFailedSound);
}

void SkillButtonView::Validate(const ContentNode& node) const {
    node.Require(!isVisualisingFilling || (fillFullImage && fillEmptyImage), "isVisualisingFilling",
                 "needs both images");
}

void SkillButtonView::Inject(Container& container) {
    container.Fill(_contexts);
    _soundPlayer = &container.Resolve<SoundPlayer>("UI");
}

void SkillButtonView::OnCreate() {
    constexpr float punchTime = 0.2f;
    _sizeTween = Tweens::PunchScale(transform(), {Vector3(0.3f)}, punchTime).Unscaled().Kept().Pause();
    object().GetInChildren<Button>().clicked.Add(*this, [this] { OnClick(); });
    _contexts->game.CreateEntity()->AddAnySkillListener(this);
    _skillEntity = targetSkill->FindEntity(_contexts->game);
}

void SkillButtonView::OnFirstUpdate() {
    // Showing the charge can restart the tween that SkillFillView makes in its own OnCreate, so it
    // is left until the first update.
    if (_skillEntity) Watch(*_skillEntity);
}

void SkillButtonView::OnUpdate() {
    if (_sizeTween.isPlaying() && !Widgets::IsVisible(UIRect::Of(object()))) _sizeTween.Rewind();
}

void SkillButtonView::OnAnySkill(GameEntity* entity, Skill* skill) {
    if (skill != targetSkill || _skillEntity == entity) return;
    // The old entity must no longer drive this button. It may not be watched yet, if the new one
    // comes before the first update.
    if (_skillEntity && IsListening(*_skillEntity, this)) _skillEntity->RemoveSkillCooldownListener(this);
    _skillEntity = entity;
    Watch(*entity);
}

void SkillButtonView::Watch(GameEntity& skillEntity) {
    // An entity that arrives through OnAnySkill before the first update is watched again by
    // OnFirstUpdate; the check keeps the button from being listed twice.
    if (!IsListening(skillEntity, this)) skillEntity.AddSkillCooldownListener(this);
    // The listener hears of later changes only, so the present value is shown at once.
    if (skillEntity.hasSkillCooldown()) OnSkillCooldown(&skillEntity, skillEntity.skillCooldown().value);
}

void SkillButtonView::OnSkillCooldown(GameEntity* /*entity*/, float value) {
    if (!isVisualisingFilling) return;
    // The cooldown counts down: with a delay of 8 and 2 left, 0.25 is missing and the fill is
    // 0.75. A skill without delay counts as full, which also avoids dividing by zero.
    const float missing = targetSkill->delay > 0 ? Clamp01(value / targetSkill->delay) : 0;
    object().GetInChildren<SkillFillView>().SetFill(1 - missing);

    const bool isReady = value <= 0;
    fillFullImage->setEnabled(isReady);
    fillEmptyImage->setEnabled(!isReady);
    if (isReady) _sizeTween.Restart();
}

void SkillButtonView::OnClick() {
    // A skill entity that has no cooldown component is ready too.
    const bool isReady =
        _skillEntity && (!_skillEntity->hasSkillCooldown() || _skillEntity->skillCooldown().value <= 0);
    if (isReady) {
        GameContext& game = _contexts->game;
        game.CreateEntity()->AddUseSkillRequest(_skillEntity->id().value, game.playerEntity()->id().value);
    }
    _soundPlayer->PlayClip(isReady ? usedSound : useFailedSound, true);
}

}  // namespace Corvane
