#pragma once

#include <vector>

#include "common/injection/config_installer.h"
#include "common/items/item.h"
#include "entity_model/entities.h"
#include "gameplay/items/rarity.h"

namespace Corvane {

namespace Engine {
class Sprite;
}

/// A reward container: which items it can hold, and how likely each rarity is.
class Chest : public Item {
public:
    Template* template_ = nullptr;
    Sprite* sprite = nullptr;
    std::vector<RarityChance> rarityChance;
    std::vector<EquipmentItem*> items;

    void Fields(FieldList& fields) override;
    void Validate(const ContentNode& node) const override;
    void Grant() override {}

    /// A chest in the room with one random reward inside, which has no owner or level yet.
    GameEntity* Create(Contexts& contexts, Vector3 position);
    /// One new item of every kind that it can hold, each with a random rarity and nothing else.
    std::vector<GameEntity*> GetAllItems(Contexts& contexts) const;
    /// Null when no rarity has a chance.
    Rarity* GetRandomRarity() const;

private:
    GameEntity* CreateItem(Contexts& contexts, EquipmentItem& item) const;
};

/// The chest that ends a stage, and how the level of a reward relates to the player's best item.
class ChestsConfig : public Asset {
public:
    Chest* defaultChest = nullptr;
    int minLevelChange = 0;
    int maxLevelChange = 0;
    float distanceFromExit = 0;

    void Fields(FieldList& fields) override;
    void Validate(const ContentNode& node) const override;
};

class ChestsInstaller : public ConfigInstaller<ChestsConfig> {};

}  // namespace Corvane
