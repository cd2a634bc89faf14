#include "common/utilities/platform.h"

#include <algorithm>

#include "engine/assets/fields.h"

namespace Corvane::Common {

void PlatformEnable::Fields(FieldList& fields) { fields.Add("platforms", platforms).Add("enable", enable); }

void PlatformEnable::OnCreate() {
    const bool isListed = std::ranges::count(platforms, Device::info().platform) > 0;
    object().setActive(isListed == enable);
}

}  // namespace Corvane::Common
