#pragma once

#include "common/names.h"
#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"
#include "engine/widgets/pointer.h"
#include "entity_model/entities.h"

namespace Corvane {

class InputConfig;

/// Has the robot fire while it is held, in the configuration that asks for a button. The image of its first child
/// empties as the weapon cools down.
class AttackButton : public Behaviour, public IPressHandler, public IAnyPlayerListener, public ILastAttackTimeListener {
public:
    void Inject(Container& container) override;

    void OnPointerDown(const PointerEvent& /*event*/) override { _contexts->input.ReplaceAttackInput(true); }
    void OnPointerUp(const PointerEvent& /*event*/) override { _contexts->input.ReplaceAttackInput(false); }
    void OnAnyPlayer(GameEntity* entity) override { entity->AddLastAttackTimeListener(this); }
    void OnLastAttackTime(GameEntity* entity, float value) override;

private:
    void OnCreate() override;

    Contexts* _contexts = nullptr;
    InputConfig* _inputConfig = nullptr;
    Tween _tweener;
};

}  // namespace Corvane
