#pragma once

#include <string>

#include "common/names.h"
#include "engine/assets/reflected.h"
#include "entity_model/entities.h"

namespace Corvane {

namespace Common {
class LocalizationService;
}

/// A bonus that an item can carry. The item's own power, from 0 to 1, places it between the two values.
class Perk : public Asset {
public:
    float minValue = 0;
    float maxValue = 0;

    void Fields(FieldList& fields) override;
    void Inject(Container& container) override;

    /// The code of its description, a format text that takes the value.
    virtual const char* LOC_KEY() const = 0;
    /// Adds its value to the item's modifier of its kind.
    virtual void AddToItem(GameEntity* item, float power) const = 0;

    float GetModifierValue(float perkPower) const { return Lerp(minValue, maxValue, Clamp01(perkPower)); }
    std::string GetDescription(float modifierValue) const;

private:
    LocalizationService* _localizationService = nullptr;
};

}  // namespace Corvane
