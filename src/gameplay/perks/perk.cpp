/*
 * Loads a perk's value range and puts a computed modifier value into localized text; Inject must
 * come first, because GetDescription dereferences the service it fills.
 */
#include "gameplay/perks/perk.h"

#include "common/localization/localization_service.h"
#include "engine/assets/fields.h"

namespace Corvane {

void Perk::Fields(FieldList& fields) { fields.Add("minValue", minValue).Add("maxValue", maxValue); }

void Perk::Inject(Container& container) { container.Fill(_localizationService); }

std::string Perk::GetDescription(float modifierValue) const {
    return _localizationService->GetLocalizedTextFormatted(LOC_KEY(), modifierValue);
}

}  // namespace Corvane
