#pragma once

#include <string>
#include <vector>

#include "common/names.h"
#include "engine/assets/reflected.h"

namespace Corvane::Common {

/// A tag for items; its identity is all there is to it.
class ItemType : public Asset {};

/// Something that can be given to the player as a reward.
class Item : public Asset {
public:
    ItemType* type = nullptr;
    std::string localizationKey;

    void Fields(FieldList& fields) override;
    virtual void Grant() = 0;
    /// The key itself, which is why keys are readable names.
    const std::string& GetLocalizedName() const { return localizationKey; }
};

/// Several items that are granted together.
class BundleItem : public Item {
public:
    std::vector<Item*> items;

    void Fields(FieldList& fields) override;
    void Grant() override;
};

}  // namespace Corvane::Common
