/*
 * Reads the start scene and layer names from content.
 */
#include "engine/scene/engine_settings.h"

#include "engine/assets/fields.h"
#include "engine/scene/template.h"

namespace Corvane::Engine {

void EngineSettings::Fields(FieldList& fields) { fields.Add("firstScene", firstScene).Add("layers", layers); }

void EngineSettings::Validate(const ContentNode& node) const {
    // The last name has the highest index: after three built-in layers, 29 distinct names fit.
    node.Require(layers.empty() || Layer::Named(layers.back()).index < Layer::limit, "layers", "there are too many");
}

}  // namespace Corvane::Engine
