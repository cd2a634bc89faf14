/*
 * Moves a tab between closed, at 0, and open, at 1. OnCreate builds a single paused tween,
 * SetActive sends it toward one end, and each value it yields goes through SetAnimationProgress.
 * SetActive therefore needs OnCreate to have run.
 */
#include "ui/equipment/equipment_tab_button.h"

#include "engine/assets/fields.h"
#include "engine/tween/tweens.h"

namespace Corvane {
namespace {

constexpr float switchSeconds = 0.25f;
constexpr float closedDrop = 20;

}  // namespace

void EquipmentTabButton::Fields(FieldList& fields) {
    fields.Require("activeImage", activeImage).Require("inactiveImage", inactiveImage);
}

void EquipmentTabButton::SetActive(bool isOpen) {
    _isOpen = isOpen;
    // Both images show during the fade; OnComplete then leaves just one enabled.
    activeImage->setEnabled(true);
    inactiveImage->setEnabled(true);
    _anim.RestartToward(isOpen ? 1.0f : 0.0f);
}

void EquipmentTabButton::SetAnimationProgress(float progress) {
    activeImage->color = {1, 1, 1, progress};
    // Progress 0 puts the top edge at -20, 0.5 at -10 and 1 at 0.
    rect().setMaxOffset({rect().maxOffset().x, (progress - 1) * closedDrop});
}

void EquipmentTabButton::OnCreate() {
    Widget::OnCreate();
    _anim = Tweens::Value(*this, 0.0f, 1.0f, switchSeconds, [this](float value) { SetAnimationProgress(value); });
    _anim.Unscaled().Kept().OnComplete([this] { OnComplete(); }).Pause();
}

void EquipmentTabButton::OnComplete() {
    activeImage->setEnabled(_isOpen);
    inactiveImage->setEnabled(!_isOpen);
}

}  // namespace Corvane
