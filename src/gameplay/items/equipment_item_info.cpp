/*
 * Converts owned items to saved JSON text and back. Writing goes from entities to plain records to
 * text; reading stops at the records, which name their assets and leave the lookup to the caller.
 * Reading tolerates bad members but not a missing list.
 */
#include "gameplay/items/equipment_item_info.h"

#include <nlohmann/json.hpp>

#include "engine/assets/content_node.h"
#include "gameplay/items/equipment_item.h"
#include "gameplay/items/rarity.h"

namespace Corvane {
namespace {

// Gives a null value for an absent member, and also when the record is no object. The null is
// static because the result is a reference that must outlive the call.
const Json& Member(const Json& record, const char* name) {
    static const Json missing;
    const auto member = record.find(name);
    return member == record.end() ? missing : *member;
}

std::string TextOf(const Json& value) { return value.is_string() ? value.get<std::string>() : std::string(); }
double NumberOf(const Json& value) { return value.is_number() ? value.get<double>() : 0; }

EquipmentItemInfo ReadRecord(const Json& record) {
    EquipmentItemInfo info{TextOf(Member(record, "item")),
                           TruncateToInt(NumberOf(Member(record, "level"))),
                           TextOf(Member(record, "rarity")),
                           {}};
    // Missing perks are null, which iterates zero times.
    for (const Json& perk : Member(record, "perks")) {
        info.perks.push_back({TextOf(Member(perk, "name")), static_cast<float>(NumberOf(Member(perk, "power")))});
    }
    return info;
}

}  // namespace

EquipmentItemInfoList::EquipmentItemInfoList(std::span<const EntityRef> items) {
    for (const EntityRef& item : items) {
        // An item without the perks component is saved like one with an empty list, so the two
        // can't be told apart after loading.
        array.push_back({item->equipmentItem().value->name(), item->level().value, item->rarity().value->name(),
                         item->hasPerks() ? item->perks().values : std::vector<PerkEntry>()});
    }
}

std::optional<EquipmentItemInfoList> EquipmentItemInfoList::FromJson(std::string_view text) {
    // With exceptions turned off, malformed text yields a discarded value. It has no "array"
    // member, so the check below returns nothing.
    const Json json = Json::parse(text, nullptr, false);
    const Json& records = Member(json, "array");
    if (!records.is_array()) return std::nullopt;

    EquipmentItemInfoList list;
    for (const Json& record : records) list.array.push_back(ReadRecord(record));
    return list;
}

std::string EquipmentItemInfoList::ToJson() const {
    // Starts as an array so that an empty list is written as [], not null, which FromJson would
    // refuse.
    Json records = Json::array();
    for (const EquipmentItemInfo& info : array) {
        Json perks = Json::array();
        for (const PerkEntry& perk : info.perks) perks.push_back({{"name", perk.name}, {"power", perk.power}});
        records.push_back({{"item", info.item}, {"level", info.level}, {"rarity", info.rarity}, {"perks", perks}});
    }
    return Json{{"array", records}}.dump();
}

}  // namespace Corvane
