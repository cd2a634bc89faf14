#include "gameplay/items/equipment_item_info.h"

#include <nlohmann/json.hpp>

#include "gameplay/items/equipment_item.h"
#include "gameplay/items/rarity.h"

namespace Corvane {
namespace {

Json Write(const EquipmentItemInfo& info) {
    Json perks = Json::array();
    for (const PerkEntry& perk : info.perks) perks.push_back({{"name", perk.name}, {"power", perk.power}});
    return {{"item", info.item}, {"level", info.level}, {"rarity", info.rarity}, {"perks", perks}};
}

EquipmentItemInfo Read(const Json& record) {
    EquipmentItemInfo info{
        record.value("item", ""), TruncateToInt(record.value("level", 0.0)), record.value("rarity", ""), {}};
    for (const Json& perk : record.value("perks", Json::array())) {
        info.perks.push_back({perk.value("name", ""), perk.value("power", 0.0f)});
    }
    return info;
}

}  // namespace

EquipmentItemInfoList::EquipmentItemInfoList(std::span<const EntityRef> items) {
    for (const EntityRef& item : items) {
        array.push_back({item->equipmentItem().value->name(), item->level().value, item->rarity().value->name(),
                         item->perks().values});
    }
}

std::string EquipmentItemInfoList::ToJson() const {
    Json records = Json::array();
    for (const EquipmentItemInfo& info : array) records.push_back(Write(info));
    return Json{{"array", records}}.dump();
}

std::optional<EquipmentItemInfoList> EquipmentItemInfoList::FromJson(std::string_view text) {
    try {
        const Json records = Json::parse(text).at("array");
        if (!records.is_array()) return std::nullopt;
        EquipmentItemInfoList list;
        for (const Json& record : records) list.array.push_back(Read(record));
        return list;
    } catch (const Json::exception&) {
        return std::nullopt;
    }
}

}  // namespace Corvane
