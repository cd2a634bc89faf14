#pragma once

#include "common/sound/sound_player.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "entity_model/entities.h"

namespace Corvane {

/// The charge of a skill, inside its button. It shows the percentage while the skill charges, and moves aside when
/// it is ready.
class SkillFillView : public Widget {
public:
    Ref<Image> fill;
    /// Shown while the skill is ready.
    Ref<Image> full;
    Ref<Label> label;
    Vector2 lockedPosition;
    Vector2 unlockedPosition;
    float unlockedSize = 1;

    void Fields(FieldList& fields) override;

    /// From 0 to 1.
    void SetFill(float value);

private:
    void OnCreate() override;
    void OnUpdate() override;
    void SetLocked(bool isLocked);
    void UpdateTweenerValue(float value);

    float _fillValue = 0;
    bool _isLocked = true;
    Tween _tweener;
};

/// Uses a skill when its button is tapped and the skill is ready. While the player lacks the skill, a tap only
/// sounds the refusal.
class SkillButtonView : public Behaviour, public IAnySkillListener, public ISkillCooldownListener {
public:
    Skill* targetSkill = nullptr;
    bool isVisualisingFilling = true;
    Ref<Image> fillFullImage;
    Ref<Image> fillEmptyImage;
    AudioClip* usedSound = nullptr;
    AudioClip* useFailedSound = nullptr;

    void Fields(FieldList& fields) override;
    void Validate(const ContentNode& node) const override;
    void Inject(Container& container) override;

    void OnAnySkill(GameEntity* entity, Skill* skill) override;
    void OnSkillCooldown(GameEntity* entity, float value) override;

private:
    void OnCreate() override;
    void OnFirstUpdate() override;
    void OnUpdate() override;
    /// Shows the charge of the skill entity from now on.
    void Watch(GameEntity& skillEntity);
    void OnClick();

    Contexts* _contexts = nullptr;
    Ref<SoundPlayer> _soundPlayer;
    EntityRef _skillEntity;
    Tween _sizeTween;
};

}  // namespace Corvane
