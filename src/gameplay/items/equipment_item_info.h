#pragma once

#include "entity_model/entities.h"

namespace Corvane {

/// One owned item as it is saved. Assets are named, not pointed at.
struct EquipmentItemInfo {
    std::string item;
    int level = 0;
    std::string rarity;
    std::vector<PerkEntry> perks;

    bool operator==(const EquipmentItemInfo&) const = default;
};

/// The saved form of an owner's equipment.
struct EquipmentItemInfoList {
    std::vector<EquipmentItemInfo> array;

    EquipmentItemInfoList() = default;
    explicit EquipmentItemInfoList(std::span<const EntityRef> items);

    std::string ToJson() const;
    /// Nothing for a text that is not such a list. A record's missing or unfit members are left empty.
    static std::optional<EquipmentItemInfoList> FromJson(std::string_view text);
};

}  // namespace Corvane
