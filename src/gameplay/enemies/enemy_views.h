#pragma once

#include "common/events/better_event.h"
#include "engine/animation/animator.h"
#include "engine/tween/tween.h"

namespace Corvane {

/// Passes on the moment of an attack animation at which the shot leaves.
class EnemyAnimationEvents : public Behaviour, public IAnimationEventListener {
public:
    BetterEvent<> OnProjectileReleased;

    void ProjectileReleased() { OnProjectileReleased.Invoke(); }
    void OnAnimationEvent(std::string_view name) override;
};

/// Pops its object up to full size each time it is enabled.
class EnemyAppearAnimation : public Behaviour {
protected:
    void OnCreate() override;
    void OnEnable() override { _tween.Restart(); }

private:
    Tween _tween;
};

/// Makes the marker of an arriving enemy grow and then pulse.
class SpawnIndicatorAnimation : public Behaviour {
protected:
    void OnCreate() override;
    void OnEnable() override { _sequence.Restart(); }
    void OnDisable() override { _sequence.Pause(); }

private:
    Tween _sequence;
};

}  // namespace Corvane
