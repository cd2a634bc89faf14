#pragma once

#include <string>
#include <string_view>

#include "common/names.h"
#include "engine/scene/transform.h"

namespace Corvane::Common::TransformExtensions {

/// The child of that name, else the first such below one of the children; null when there is none.
Transform* FindRecursive(const Transform& transform, std::string_view name);

void SiblingsSetAcitve(const Transform& transform, bool isActive);

/// "/a/b" for the child b of the top object a.
std::string GetScenePath(const Transform& transform);

}  // namespace Corvane::Common::TransformExtensions
