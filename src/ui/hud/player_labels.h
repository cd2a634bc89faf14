#pragma once

#include "common/localization/localization_service.h"
#include "engine/widgets/label.h"
#include "ui/hud/player_display.h"

namespace Corvane {

/// Has the label on its object give the player's health and its maximum in numbers.
class PlayerHealthLabel : public PlayerDisplay, public IHealthListener {
public:
    void Inject(Container& container) override { container.Fill(_contexts, _localization); }
    void OnHealth(GameEntity* entity, float value) override;

private:
    void OnCreate() override;

    LocalizationService* _localization = nullptr;
    Ref<Label> _label;
};

/// Has the label on its object show the player's level.
class PlayerLevelLabel : public PlayerDisplay, public ILevelListener {
public:
    void OnLevel(GameEntity* /*entity*/, int value) override { _label->setText(std::to_string(value)); }

private:
    void OnCreate() override;

    Ref<Label> _label;
};

/// Has a label show the player's coins.
class PlayerCoinsLabel : public PlayerDisplay, public ICoinsListener {
public:
    Ref<Label> label;

    void Fields(FieldList& fields) override;
    void OnCoins(GameEntity* /*entity*/, int value) override { SetLabel(value); }
    void SetLabel(int coins) { label->setText(std::to_string(coins)); }

private:
    void OnCreate() override;
};

/// Has the label on its object show the kills of the wave.
class EnemiesKilledLabel : public PlayerDisplay, public IAnyEnemiesKilledListener {
public:
    void Inject(Container& container) override { container.Fill(_contexts, _localization); }
    void OnAnyEnemiesKilled(GameEntity* entity, int value) override;

private:
    void OnCreate() override;

    LocalizationService* _localization = nullptr;
    Ref<Label> _label;
};

}  // namespace Corvane
