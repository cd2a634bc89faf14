#include "gameplay/combat/combat_config.h"

#include "engine/scene/template.h"

namespace Corvane {

void CombatConfig::Fields(FieldList& fields) { fields.Require("damageDealtLabel", damageDealtLabel); }

void WeaponsConfig::Fields(FieldList& fields) {
    fields.Add("criticalDmgMultiplier", criticalDmgMultiplier, "The factor of a critical hit, before perks");
}

void WeaponsConfig::Validate(const ContentNode& node) const {
    node.Require(criticalDmgMultiplier >= 0 && criticalDmgMultiplier <= 100, "criticalDmgMultiplier",
                 "must be from 0 to 100");
}

}  // namespace Corvane
