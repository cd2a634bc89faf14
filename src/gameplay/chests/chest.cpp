/*
 * Loads and checks the chest content and builds chest entities from it. Create picks one item,
 * gives it a random rarity and ties it to a new chest entity as the reward. Validate rejects empty
 * lists beforehand, which the random picks rely on.
 */
#include "gameplay/chests/chest.h"

#include <fmt/core.h>

#include "engine/render/texture.h"
#include "engine/scene/template.h"
#include "game_core/balance/weighted_pick.h"
#include "gameplay/items/equipment_item.h"

namespace Corvane {

void Chest::Fields(FieldList& fields) {
    Item::Fields(fields);
    fields.Require("template", template_)
        .Add("sprite", sprite)
        .Require("rarityChance", rarityChance)
        .Require("items", items, "All are equally likely");
}

void Chest::Validate(const ContentNode& node) const {
    node.Require(!items.empty(), "items", "there are none");
    // The index goes into the name, so that an error points at the entry at fault.
    for (std::size_t i = 0; i < items.size(); ++i) items[i]->RequireOwnable(node, fmt::format("items[{}]", i));
    // A chance counts when it is not zero: 0 and 5 pass, 0 and 0 fail, and so does an empty list.
    node.Require(std::ranges::any_of(rarityChance, &RarityChance::chance), "rarityChance", "no rarity has a chance");
}

GameEntity* Chest::Create(Contexts& contexts, Vector3 position) {
    GameEntity* reward = CreateItem(contexts, *Random::Pick(items));
    GameEntity* chest = contexts.game.CreateEntity();
    chest->AddChest(this);
    chest->AddReward(reward);
    chest->AddPosition(position);
    // The chest only asks for its view here; the reward entity gets no position or view request.
    chest->AddLoadViewRequest(template_);
    return chest;
}

std::vector<GameEntity*> Chest::GetAllItems(Contexts& contexts) const {
    std::vector<GameEntity*> created;
    for (EquipmentItem* item : items) created.push_back(CreateItem(contexts, *item));
    return created;
}

Rarity* Chest::GetRandomRarity() const {
    const RarityChance* entry = PickByChance(rarityChance);
    return entry ? entry->rarity : nullptr;
}

GameEntity* Chest::CreateItem(Contexts& contexts, EquipmentItem& item) const {
    GameEntity* entity = item.Create(contexts);
    // Each item draws its own rarity, so items made in one GetAllItems call can differ.
    entity->AddRarity(GetRandomRarity());
    return entity;
}

void ChestsConfig::Fields(FieldList& fields) {
    fields.Require("defaultChest", defaultChest)
        .Add("minLevelChange", minLevelChange)
        .Add("maxLevelChange", maxLevelChange)
        .Add("distanceFromExit", distanceFromExit, "Toward the place where the player enters the room");
}

// The change is drawn from the one to the other.
void ChestsConfig::Validate(const ContentNode& node) const {
    node.Require(minLevelChange <= maxLevelChange, "minLevelChange", "must be maxLevelChange at most");
}

}  // namespace Corvane
