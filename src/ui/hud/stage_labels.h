#pragma once

#include "common/names.h"
#include "engine/injection/container.h"
#include "engine/tween/tween_animation.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "entity_model/entities.h"

namespace Corvane {

/// Base of the widgets that show something of the stage, which exists before the interface does.
class StageDisplay : public Widget {
public:
    void Inject(Container& container) override { container.Fill(_contexts); }

protected:
    GameEntity& stage() const { return *EntityRef(_contexts->game.stageInfoEntity()); }

    Contexts* _contexts = nullptr;
};

/// Has the label on its object show the stage's number, with at least two digits.
class CurrentStageLevelLabel : public StageDisplay, public ILevelListener {
public:
    int offset = 0;

    void Fields(FieldList& fields) override;
    void OnLevel(GameEntity* entity, int value) override;

private:
    void OnCreate() override;

    Ref<Label> _label;
};

/// Marks a label that stands for the stage after this one.
class NextStageLevelLabel : public Behaviour {};

/// Plays an animation whenever the stage's number changes.
class AnimateOnCurrentStageChanged : public StageDisplay, public ILevelListener {
public:
    Ref<TweenAnimation> animation;

    void Fields(FieldList& fields) override;
    void OnLevel(GameEntity* /*entity*/, int /*value*/) override { animation->Restart(); }

private:
    void OnCreate() override { stage().AddLevelListener(this); }
};

/// Fills the image on its object with the share of the wave that has been killed.
class WaveProgressBar : public StageDisplay, public IAnyEnemiesKilledListener, public ICurrentWaveListener {
public:
    float tweenDuration = 0.25f;

    void Fields(FieldList& fields) override;
    void OnCurrentWave(GameEntity* /*stageInfo*/, GameEntity* /*wave*/) override { SetProgress(0); }
    void OnAnyEnemiesKilled(GameEntity* entity, int value) override;
    void SetProgress(float progress);

private:
    void OnCreate() override;

    Ref<Image> _image;
    Tween _currentTweener;
};

/// Fades the group on its object in and out again when the last wave of a room is beaten.
class RoomCompleteLabel : public StageDisplay, public IAnyWavesCompletedListener {
public:
    float showTime = 0.2f;
    float visibleTime = 1;
    float hideTime = 0.2f;
    Ref<Label> label;

    void Fields(FieldList& fields) override;
    void OnAnyWavesCompleted(GameEntity* entity, int value) override;

private:
    void OnCreate() override;

    Tween _showSequence;
};

}  // namespace Corvane
