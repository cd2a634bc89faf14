#pragma once

#include <vector>

#include "common/names.h"
#include "engine/assets/reflected.h"

namespace Corvane {

class Pickup;

/// What a killed enemy leaves behind. Every entry is rolled by itself.
class DropTable : public Asset {
public:
    struct DropTableEntry {
        /// The chance that it does not drop.
        float chance = 0;
        int minValue = 0;
        int maxValue = 0;
        int maxObjectCount = 1;
        Pickup* pickup = nullptr;

        void Fields(FieldList& fields);
    };

    std::vector<DropTableEntry> entries;

    void Fields(FieldList& fields) override;
    void Validate(const ContentNode& node) const override;
};

/// Replaces the parts with an even split of the count over at most that many orbs, the larger ones first.
void Distribute(int count, int maxOrbsCount, std::vector<int>& parts);

}  // namespace Corvane
