/*
 * Holds the list of perks, picks random ones for new items, finds them again by name, and
 * describes an item's perks. Items store only names and powers, so each description goes back
 * through GetPerkByName to get the value range.
 */
#include "gameplay/perks/perks_config.h"

#include "common/utilities/text_format.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

namespace Corvane {

void PerksConfig::Fields(FieldList& fields) {
    fields.Add("canItemPerkDuplicate", canItemPerkDuplicate).Add("perks", perks);
}

void PerksConfig::Validate(const ContentNode& node) const {
    // A perk listed twice would be picked more often. Without duplicates on items, it would also
    // let GetRandomPerks ask for more different perks than there are, and its loop would not end.
    for (const Perk* perk : perks) node.Require(std::ranges::count(perks, perk) == 1, "perks", "lists a perk twice");
}

Perk* PerksConfig::GetPerkByName(std::string_view name) const {
    const auto found = std::ranges::find(perks, name, &Perk::name);
    return found == perks.end() ? nullptr : *found;
}

const std::vector<Perk*>& PerksConfig::GetRandomPerks(int count) {
    // Caps the count at what can be picked, or the loop below would never finish: 5 wanted from 3
    // different perks gives 3, and an empty list gives none.
    if (!canItemPerkDuplicate || perks.empty()) count = std::min(count, static_cast<int>(perks.size()));
    _ans.clear();
    while (std::ssize(_ans) < count) {
        Perk* perk = Random::Pick(perks);
        if (canItemPerkDuplicate || std::ranges::find(_ans, perk) == _ans.end()) _ans.push_back(perk);
    }
    return _ans;
}

int PerksService::GetPerksDescriptions(const GameEntity* itemEntity, std::string& description) const {
    description.clear();
    if (!itemEntity->hasPerks()) {
        Log::Error(FormatText("Item {0} does not have perks component!", itemEntity->ToString()));
        return 0;
    }

    const std::vector<PerkEntry>& entries = itemEntity->perks().values;
    int lines = 0;
    for (const PerkEntry& entry : entries) {
        const Perk* perk = _perksConfig->GetPerkByName(entry.name);
        // Compares addresses, so only the first entry of a name passes. For the names A, B, A
        // there are two lines, and the first one sums both A entries.
        const bool isFirstOfItsKind = &*std::ranges::find(entries, entry.name, &PerkEntry::name) == &entry;
        if (!perk || !isFirstOfItsKind) continue;

        float total = 0;
        for (const PerkEntry& other : entries) {
            if (other.name == entry.name) total += perk->GetModifierValue(other.power);
        }
        if (lines++ > 0) description += "\n";
        description += perk->GetDescription(total);
    }
    return lines;
}

void PerksInstaller::InstallBindings(Container& container) {
    // Each perk needs its own injection, as GetDescription uses the localization service held by
    // the perk.
    for (Perk* perk : config->perks) container.QueueForInjection(*perk);
    ConfigInstaller::InstallBindings(container);
    container.Bind<PerksService>().ToSingle();
}

}  // namespace Corvane
