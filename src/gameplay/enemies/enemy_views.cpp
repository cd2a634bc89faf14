/*
 * Builds the tweens of enemy views once, in OnCreate, and keeps them paused so that OnEnable can
 * restart them whenever the object is used again.
 */
#include "gameplay/enemies/enemy_views.h"

#include "engine/tween/tweens.h"

namespace Corvane {

void EnemyAnimationEvents::OnAnimationEvent(std::string_view name) {
    if (name == "ProjectileReleased") ProjectileReleased();
}

void EnemyAppearAnimation::OnCreate() {
    _tween = Tweens::Scale(transform(), transform().localScale(), 0.2f).From(0.0f).WithEase(Ease::OutBack);
    _tween.Kept().Pause();
}

void SpawnIndicatorAnimation::OnCreate() {
    const Tween grow = Tweens::Scale(transform(), transform().localScale(), 0.1f).From(0.0f);
    // Seven legs of 0.3 after the 0.1 of growing make 2.2 in all.
    const Tween pulse = Tweens::Scale(transform(), 1.5f, 0.3f).WithLoops(7, Loop::BackAndForth);
    _sequence = Tweens::Sequence(*this).Append(grow).Append(pulse).Kept().Pause();
}

}  // namespace Corvane
