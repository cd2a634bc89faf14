/*
 * Binds the two experience curves and the pickup to their content fields, and answers level
 * queries by evaluating a curve.
 */
#include "gameplay/experience/experience_config.h"

#include "game_core/balance/math_functions.h"
#include "gameplay/pickups/pickup.h"

namespace Corvane {

void ExperienceConfig::Fields(FieldList& fields) {
    fields.Require("expForLevelsFunction", expForLevelsFunction)
        .Require("expForEnemyFunction", expForEnemyFunction)
        .Require("expPickup", expPickup);
}

int ExperienceConfig::GetExpForLevel(int level) const {
    // The fraction is cut off, not rounded: a curve value of 149.9 gives 149.
    return TruncateToInt(expForLevelsFunction->GetValue(static_cast<float>(level)));
}

int ExperienceConfig::GetExpForEnemy(int enemyLevel) const {
    return TruncateToInt(expForEnemyFunction->GetValue(static_cast<float>(enemyLevel)));
}

}  // namespace Corvane
