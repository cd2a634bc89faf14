/*
 * Reads the table of meeting layers from the content and reports a key that names no layer, which
 * shows by Layer::Named throwing.
 */
#include "engine/physics/layer_matrix.h"

#include "engine/assets/fields.h"

namespace Corvane::Engine {

void LayerMatrix::Fields(FieldList& fields) { fields.Require("meets", meets); }

void LayerMatrix::Validate(const ContentNode& node) const {
    for (const auto& [layer, others] : meets) {
        try {
            Layer::Named(layer);
        } catch (const std::exception&) {
            node.Require(false, "meets." + layer, "there is no such layer");
        }
    }
}

}  // namespace Corvane::Engine
