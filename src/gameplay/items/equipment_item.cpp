/*
 * Creates the entities that stand for owned equipment, and looks up kinds of equipment and their
 * upgrade costs. The cost curve is optional for an item in general, so it is checked both when
 * content is validated and when a cost is asked for.
 */
#include "gameplay/items/equipment_item.h"

#include <fmt/core.h>

#include "engine/render/texture.h"
#include "game_core/balance/math_functions.h"

namespace Corvane {

void EquipmentItem::Fields(FieldList& fields) {
    Item::Fields(fields);
    fields.Add("upgradeCostFunction", upgradeCostFunction, "Needed by items that the player can own")
        .Add("sprite", sprite, "The icon on the equipment screens");
}

void EquipmentItem::Grant() { throw std::logic_error("Granting the equipment \"" + name() + "\" is not implemented"); }

GameEntity* EquipmentItem::CreateForOwner(Contexts& contexts, const GameEntity* owner, int level, Rarity* rarity,
                                          const std::optional<std::vector<PerkEntry>>& perks) {
    // The call is virtual, so a derived kind such as armour adds its own component before the
    // owner's data goes on.
    GameEntity* item = Create(contexts);
    item->AddLevel(level);
    item->AddOwnerEntityId(owner->id().value);
    item->AddRarity(rarity);
    // An empty list still adds the component, with no perks in it. Just a missing list leaves the
    // component off.
    if (perks) item->AddPerks(*perks);
    return item;
}

GameEntity* EquipmentItem::Create(Contexts& contexts) {
    GameEntity* item = contexts.game.CreateEntity();
    item->AddEquipmentItem(this);
    return item;
}

int EquipmentItem::GetUpgradeCost(int currentLevel) const {
    if (!upgradeCostFunction) throw std::logic_error("The equipment \"" + name() + "\" has no upgradeCostFunction");
    return TruncateToInt(upgradeCostFunction->GetValue(static_cast<float>(currentLevel)));
}

void EquipmentItem::RequireOwnable(const ContentNode& node, std::string_view field) const {
    node.Require(upgradeCostFunction != nullptr, field,
                 fmt::format("the player can own \"{}\", which has no upgradeCostFunction", name()));
}

void EquipmentItemsConfig::Fields(FieldList& fields) { fields.Add("equipmentItems", equipmentItems); }

void EquipmentItemsConfig::Validate(const ContentNode& node) const {
    for (std::size_t i = 0; i < equipmentItems.size(); ++i) {
        // The index goes into the field name, so that an error points at the entry, as in
        // "equipmentItems[2]".
        equipmentItems[i]->RequireOwnable(node, fmt::format("equipmentItems[{}]", i));
    }
}

EquipmentItem* EquipmentItemsConfig::GetEquipmentItemByName(std::string_view name) const {
    // Compares whole names in list order, so the first of two equal names wins.
    const auto found = std::ranges::find(equipmentItems, name, &Asset::name);
    return found == equipmentItems.end() ? nullptr : *found;
}

}  // namespace Corvane
