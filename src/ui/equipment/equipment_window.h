#pragma once

#include "common/gui/window.h"
#include "services/analytics/analytics_service.h"
#include "ui/effects/add_currency_animator.h"
#include "ui/equipment/equipment_item_panel.h"
#include "ui/hud/player_display.h"

namespace Corvane {

/// Reports each opening of the window on its object.
class LogEquipmentWindowOpenedAnalytics : public Behaviour {
public:
    void Inject(Container& container) override { container.Fill(_analyticsService); }

private:
    void OnCreate() override;

    AnalyticsService* _analyticsService = nullptr;
};

/// Plays the effects of the equipment window on its object: for coins gained and spent, and for upgrades.
class EquipmentEffects : public PlayerDisplay, public ICoinsListener {
public:
    Ref<EquipmentItemPanel> slot;
    Ref<AddCurrencyAnimatorBehaviour> coinCounter;
    Ref<ShakeRectBehaviour> refusal;
    Ref<DisplayFloatingValueBehaviour> gainLabel;
    Ref<SplitMagnetParticlesBehaviour> sparks;
    /// Where the sparks gather and the gain shows.
    Ref<Transform> upgradePoint;
    int sparkCount = 12;

    void Fields(FieldList& fields) override;
    void OnCoins(GameEntity* entity, int value) override;

private:
    void OnCreate() override;
    void OnUpgraded(int gain);

    Ref<GUI::Window> _window;
    int _coins = 0;
};

}  // namespace Corvane
