#pragma once

#include <string>

namespace Corvane::Common::PropertyDrawers {

/// Marks a text field as naming a resource, so that an editor can offer the resources of that type to pick from.
struct ResourceAttribute {
    /// The type of resource that the field names.
    std::string type;
};

}  // namespace Corvane::Common::PropertyDrawers
