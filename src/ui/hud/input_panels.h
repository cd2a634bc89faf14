#pragma once

#include "common/names.h"
#include "engine/injection/container.h"
#include "engine/tween/tween.h"
#include "engine/widgets/canvas_group.h"
#include "entity_model/entities.h"

namespace Corvane {

/// Shows a group while the player does not steer, in a configuration where that slows the world down.
class SlowmotionPanel : public Behaviour, public IAnyIsGameplayInputActiveListener {
public:
    Ref<CanvasGroup> canvas;

    void Fields(FieldList& fields) override;
    void Inject(Container& container) override;
    void OnAnyIsGameplayInputActive(GameEntity* entity, bool value) override;

private:
    Tween _fade;
};

/// Has its object active either while the player steers or while they do not.
class SetActiveOnGameplayInputActive : public Behaviour, public IAnyIsGameplayInputActiveListener {
public:
    bool setActive = true;

    void Fields(FieldList& fields) override;
    void Inject(Container& container) override;
    void OnAnyIsGameplayInputActive(GameEntity* /*entity*/, bool value) override {
        object().setActive(value == setActive);
    }
};

}  // namespace Corvane
