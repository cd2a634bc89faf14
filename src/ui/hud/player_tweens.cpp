/*
 * Restarts an animation when the player's health or experience changes in the right direction,
 * judged by comparing each reported value with the one kept from the report before.
 */
#include "ui/hud/player_tweens.h"

#include "engine/assets/fields.h"

namespace Corvane {
namespace {

constexpr float largestQuietHeal = 5;

}  // namespace

void PlayerHealthChangeTween::Fields(FieldList& fields) { fields.Require("animation", animation); }

void PlayerHealthChangeTween::OnHealth(GameEntity* entity, float value) {
    if (PlaysOn(*entity, value - _previousValue)) animation->Restart();
    _previousValue = value;
}

void PlayerHealthChangeTween::OnCreate() {
    player().AddHealthListener(this);
    // Without this start value the first report would count as a change from zero.
    if (player().hasHealth()) _previousValue = player().health().value;
}

bool PlayerHealthIncreasedTween::PlaysOn(const GameEntity& entity, float change) const {
    // Both conditions must hold: with a maximum of 100, going from 90 to 100 plays, while 96 to
    // 100 stays quiet.
    return entity.health().value == entity.maxHealth().value && change > largestQuietHeal;
}

void PlayerExpChangedTween::Fields(FieldList& fields) { fields.Require("animation", animation); }

void PlayerExpChangedTween::OnExperience(GameEntity* /*entity*/, int value) {
    if (value > _previousValue) animation->Restart();
    _previousValue = value;
}

void PlayerExpChangedTween::OnCreate() {
    player().AddExperienceListener(this);
    _previousValue = player().experience().value;
}

}  // namespace Corvane
