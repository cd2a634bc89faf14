#include "gameplay/pickups/drop_table.h"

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
    const int orbs = maxOrbsCount > 0 ? std::min(maxOrbsCount, count) : count;
    parts.clear();
    for (int i = 0; i < orbs; ++i) parts.push_back(count / orbs + (i < count % orbs ? 1 : 0));
}

}  // namespace Corvane
