#include "gameplay/items/armor.h"

#include "engine/render/model.h"
#include "game_core/balance/math_functions.h"

namespace Corvane {

void Armor::Fields(FieldList& fields) {
    EquipmentItem::Fields(fields);
    fields.Add("mesh", mesh)
        .Add("baseHealth", baseHealth)
        .Add("movementSpeed", movementSpeed, "In units per second")
        .Require("armorHealthMultiplier", armorHealthMultiplier, "Scales the health with the level");
}

void Armor::Validate(const ContentNode& node) const {
    node.Require(baseHealth > 0 && baseHealth <= 100000, "baseHealth", "must be above 0, up to 100000");
    node.Require(movementSpeed >= 0 && movementSpeed <= 50, "movementSpeed", "must be from 0 to 50");
}

GameEntity* Armor::Create(Contexts& contexts) {
    GameEntity* item = EquipmentItem::Create(contexts);
    item->AddArmor(this);
    return item;
}

int Armor::GetScore() const { return TruncateToInt(0.5f * baseHealth + 0.5f * movementSpeed); }

int Armor::GetHealth(int level) const {
    return RoundToInt(armorHealthMultiplier->GetValue(static_cast<float>(level)) * baseHealth);
}

}  // namespace Corvane
