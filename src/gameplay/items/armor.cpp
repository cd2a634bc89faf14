/*
 * Adds health, speed and a mesh to the common equipment fields, and marks the created entity as
 * armour on top of the base components.
 */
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

GameEntity* Armor::Create(Contexts& contexts) {
    GameEntity* item = EquipmentItem::Create(contexts);
    item->AddArmor(this);
    return item;
}

// Health and speed count half each: 100 health and speed 5 make 52.5, cut to 52.
int Armor::GetScore() const { return TruncateToInt(0.5f * baseHealth + 0.5f * movementSpeed); }

int Armor::GetHealth(int level) const {
    // Rounded, unlike the score: 33 health times 1.2 is 39.6 and gives 40.
    return RoundToInt(armorHealthMultiplier->GetValue(static_cast<float>(level)) * baseHealth);
}

}  // namespace Corvane
