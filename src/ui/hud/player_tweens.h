#pragma once

#include "engine/tween/tween_animation.h"
#include "ui/hud/player_display.h"

namespace Corvane {

/// Base of the behaviours that play an animation on some changes of the player's health.
class PlayerHealthChangeTween : public PlayerDisplay, public IHealthListener {
public:
    Ref<TweenAnimation> animation;

    void Fields(FieldList& fields) override;
    void OnHealth(GameEntity* entity, float value) override;

private:
    void OnCreate() override;
    virtual bool PlaysOn(const GameEntity& entity, float change) const = 0;

    float _previousValue = 0;
};

/// Plays when the player loses health.
class PlayerHealthDecreasedTween : public PlayerHealthChangeTween {
    bool PlaysOn(const GameEntity& /*entity*/, float change) const override { return change < 0; }
};

/// Plays when a sizeable heal fills the player's health up.
class PlayerHealthIncreasedTween : public PlayerHealthChangeTween {
    bool PlaysOn(const GameEntity& entity, float change) const override;
};

/// Plays an animation when the player's experience rises.
class PlayerExpChangedTween : public PlayerDisplay, public IExperienceListener {
public:
    Ref<TweenAnimation> animation;

    void Fields(FieldList& fields) override;
    void OnExperience(GameEntity* entity, int value) override;

private:
    void OnCreate() override;

    int _previousValue = 0;
};

}  // namespace Corvane
