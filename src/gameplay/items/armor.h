#pragma once

#include "gameplay/items/equipment_item.h"

namespace Corvane {

namespace Engine {
class Model;
}

/// Gives its wearer health, speed and a body.
class Armor : public EquipmentItem {
public:
    Model* mesh = nullptr;
    int baseHealth = 0;
    int movementSpeed = 0;
    MathFunction* armorHealthMultiplier = nullptr;

    void Fields(FieldList& fields) override;
    GameEntity* Create(Contexts& contexts) override;
    std::string GetStatString() const override { return "HP"; }
    float GetStatValue(int level) const override { return static_cast<float>(GetHealth(level)); }
    Corvane::EquipmentType EquipmentType() const override { return Corvane::EquipmentType::Armor; }

    /// What it adds to the price of an enemy in a wave's budget.
    virtual int GetScore() const;
    int GetHealth(int level) const;
};

}  // namespace Corvane
