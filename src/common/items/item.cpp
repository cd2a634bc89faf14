#include "common/items/item.h"

#include "engine/assets/fields.h"

namespace Corvane::Common {

// An asset's "type" names its class, so the tag goes by another name in content.
void Item::Fields(FieldList& fields) { fields.Add("itemType", type).Add("localizationKey", localizationKey); }

void BundleItem::Fields(FieldList& fields) {
    Item::Fields(fields);
    fields.Add("items", items);
}

void BundleItem::Grant() {
    for (Item* item : items) item->Grant();
}

}  // namespace Corvane::Common
