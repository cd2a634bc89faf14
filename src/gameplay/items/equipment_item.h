#pragma once

#include <optional>

#include "common/injection/config_installer.h"
#include "common/items/item.h"
#include "entity_model/entities.h"

namespace Corvane {

namespace Engine {
class Sprite;
}
class MathFunction;

enum class EquipmentType { Weapon, Armor };
constexpr auto EnumNames(EquipmentType) { return std::array{"Weapon", "Armor"}; }

/// A kind of item that can be owned, levelled and equipped. Each owned copy is an entity that names this asset.
class EquipmentItem : public Item {
public:
    MathFunction* upgradeCostFunction = nullptr;
    Sprite* sprite = nullptr;

    void Fields(FieldList& fields) override;
    /// Throws: equipment needs an owner, a level and a rarity.
    void Grant() override;

    /// Without a list of perks, the item gets random ones. The caller lists it with its owner and equips it.
    virtual GameEntity* CreateForOwner(Contexts& contexts, const GameEntity* owner, int level, Rarity* rarity,
                                       const std::optional<std::vector<PerkEntry>>& perks);
    virtual GameEntity* Create(Contexts& contexts);

    /// The short label of the headline stat.
    virtual std::string GetStatString() const = 0;
    virtual float GetStatValue(int level) const = 0;
    virtual Corvane::EquipmentType EquipmentType() const = 0;

    /// The coins that it costs to go from this level to the next.
    int GetUpgradeCost(int currentLevel) const;
    /// For content that lets the player own this item, which then needs its upgrade costs.
    void RequireOwnable(const ContentNode& node, std::string_view field) const;
};

/// Every kind of item that a save can name.
class EquipmentItemsConfig : public Asset {
public:
    std::vector<EquipmentItem*> equipmentItems;

    void Fields(FieldList& fields) override;
    void Validate(const ContentNode& node) const override;
    /// Null for an unknown name.
    EquipmentItem* GetEquipmentItemByName(std::string_view name) const;
};

class EquipmentItemsInstaller : public ConfigInstaller<EquipmentItemsConfig> {};

}  // namespace Corvane
