/*
 * Describes and checks the entries of a drop table, and splits a dropped amount into orbs.
 * Distribute works on plain numbers and reads no table, so its caller passes in the amount and the
 * limit.
 */
#include "gameplay/pickups/drop_table.h"

#include <fmt/core.h>

#include "gameplay/pickups/pickup.h"

namespace Corvane {

void DropTable::DropTableEntry::Fields(FieldList& fields) {
    fields.Add("chance", chance, "The chance that nothing drops: 0 always drops")
        .Add("minValue", minValue)
        .Add("maxValue", maxValue, "One more than the largest amount")
        .Add("maxObjectCount", maxObjectCount, "The most orbs that the amount is split into")
        .Require("pickup", pickup);
}

void DropTable::Fields(FieldList& fields) { fields.Add("entries", entries); }

void Distribute(int count, int maxOrbsCount, std::vector<int>& parts) {
    // A limit of 0 or less means no limit, which gives one orb for each unit. A count of 0 gives
    // no orbs, so the loop never divides by zero.
    const int orbs = maxOrbsCount > 0 ? std::min(maxOrbsCount, count) : count;
    parts.clear();
    // The first orbs take one unit each of the remainder: 10 over 4 orbs gives 3, 3, 2, 2.
    for (int i = 0; i < orbs; ++i) parts.push_back(count / orbs + (i < count % orbs ? 1 : 0));
}

// The amount and the number of orbs are drawn from ranges, and each orb is an object of its own.
void DropTable::Validate(const ContentNode& node) const {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const DropTableEntry& entry = entries[i];
        node.Require(entry.minValue <= entry.maxValue, fmt::format("entries[{}].maxValue", i),
                     "must be minValue at least");
        node.Require(entry.maxObjectCount >= 1 && entry.maxObjectCount <= 50,
                     fmt::format("entries[{}].maxObjectCount", i), "must be from 1 to 50");
    }
}

}  // namespace Corvane
