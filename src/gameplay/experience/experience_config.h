#pragma once

#include "common/injection/config_installer.h"
#include "entity_model/components/field_types.h"

namespace Corvane {

class MathFunction;

/// What a level takes and what an enemy gives.
class ExperienceConfig : public Asset {
public:
    MathFunction* expForLevelsFunction = nullptr;
    MathFunction* expForEnemyFunction = nullptr;
    Pickup* expPickup = nullptr;

    void Fields(FieldList& fields) override;

    /// The experience that it takes to reach a level from the one before.
    int GetExpForLevel(int level) const;
    int GetExpForEnemy(int enemyLevel) const;
};

class ExperienceInstaller : public ConfigInstaller<ExperienceConfig> {};

}  // namespace Corvane
