#pragma once

#include "game_core/loop/injectable_feature.h"

namespace Corvane {

/// Carries out the commands to equip and to upgrade, and keeps one weapon and one armour equipped for each owner.
class EquipmentSystem final : public InjectableFeature {
public:
    explicit EquipmentSystem(Contexts& contexts);
};

/// Gives a robot the health of the armour that it has just put on. Its health perks follow in the next tick.
class ChangeHealthOnEquippedArmorChangedSystem final : public GameReactiveSystem {
public:
    explicit ChangeHealthOnEquippedArmorChangedSystem(Contexts& contexts)
        : GameReactiveSystem(contexts, GameMatcher::Equipped) {}

private:
    bool Filter(GameEntity* entity) const override;
    void Execute(std::span<GameEntity* const> items) override;
};

}  // namespace Corvane
