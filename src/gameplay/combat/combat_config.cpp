/*
 * Registers the fields of two configs, the label template as required and the critical factor with
 * a default of 1.
 */
#include "gameplay/combat/combat_config.h"

#include "engine/scene/template.h"

namespace Corvane {

void CombatConfig::Fields(FieldList& fields) { fields.Require("damageDealtLabel", damageDealtLabel); }

void WeaponsConfig::Fields(FieldList& fields) {
    fields.Add("criticalDmgMultiplier", criticalDmgMultiplier, "The factor of a critical hit, before perks");
}

}  // namespace Corvane
