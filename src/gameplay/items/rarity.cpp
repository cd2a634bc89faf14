/*
 * Binds rarities and their draw weights to content fields, and finds a rarity by its asset name.
 */
#include "gameplay/items/rarity.h"

#include "engine/render/texture.h"

namespace Corvane {

void Rarity::Fields(FieldList& fields) {
    fields.Add("perks", perks, "How many random perks an item gets")
        .Add("stars", stars)
        .Add("frameImage", frameImage)
        .Add("color", color)
        .Add("highlightColor", highlightColor);
}

// An entry must name its rarity, while the weight is optional.
void RarityChance::Fields(FieldList& fields) { fields.Require("rarity", rarity).Add("chance", chance); }

void RaritiesConfig::Fields(FieldList& fields) { fields.Add("rarities", rarities); }

Rarity* RaritiesConfig::GetRarityByName(std::string_view name) const {
    // The match is exact, and the first of equal names wins.
    const auto found = std::ranges::find(rarities, name, &Asset::name);
    return found == rarities.end() ? nullptr : *found;
}

}  // namespace Corvane
