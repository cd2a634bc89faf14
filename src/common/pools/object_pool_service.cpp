/*
 * Reads the prewarm settings from content and finds the list for one pool service by its id.
 */
#include "common/pools/object_pool_service.h"

#include <algorithm>

#include "engine/assets/fields.h"

namespace Corvane::Common {

void Prewarm::Fields(FieldList& fields) {
    fields.Add("template", template_).Add("count", count).Add("changeParentOnDisable", changeParentOnDisable);
}

void ManagerPrewarm::Fields(FieldList& fields) { fields.Add("managerId", managerId).Add("prewarm", prewarm); }

void PrewarmConfig::Fields(FieldList& fields) { fields.Add("managerPrewarms", managerPrewarms); }

// The first entry wins if an id is listed twice. The result points into this asset, so it holds
// only while managerPrewarms is unchanged.
const std::vector<Prewarm>* PrewarmConfig::GetPrewarm(std::string_view managerId) const {
    const auto match = std::ranges::find(managerPrewarms, managerId, &ManagerPrewarm::managerId);
    return match == managerPrewarms.end() ? nullptr : &match->prewarm;
}

}  // namespace Corvane::Common
