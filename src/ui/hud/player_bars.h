#pragma once

#include "engine/tween/tween.h"
#include "engine/widgets/image.h"
#include "engine/widgets/label.h"
#include "ui/hud/player_display.h"
#include "ui/pickups/orb_views.h"

namespace Corvane {

/// Base of a bar whose fill glides to a share of its width. Orbs land on the end of the fill.
class PlayerBar : public PlayerDisplay, public IUIOrbTargetAnchor {
public:
    float tweenDuration = 0.25f;

    void Fields(FieldList& fields) override;

    void SetProgress(float fraction);
    Vector2 GetOffsetPosition() override;

protected:
    Tween _tween;

private:
    float _currentValue = 0;
};

/// The player's health, as a fill and in per cent.
class PlayerHealthBar : public PlayerBar, public IHealthListener {
public:
    Ref<Image> fillImage;
    Ref<Label> percentageLabel;

    void Fields(FieldList& fields) override;

    void OnHealth(GameEntity* entity, float value) override;
    void SetLabel(float fraction);

private:
    void OnCreate() override;
    void OnUpdate() override;

    int _lastIntHealth = 0;
    float _lastMaxHealth = 0;
};

/// Fills the image on its object with the player's way to the next level.
class PlayerExpBar : public PlayerBar, public IExperienceListener {
public:
    void OnExperience(GameEntity* entity, int value) override;

private:
    void OnCreate() override;
};

}  // namespace Corvane
