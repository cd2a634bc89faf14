#pragma once

#include <map>
#include <string>

#include "engine/assets/reflected.h"
#include "engine/scene/layers.h"

namespace Corvane::Engine {

/// The asset named "LayerMatrix": which layers meet in physics. A pair needs to be listed on one side only, and
/// pairs that are not listed never meet. Without this asset everything meets everything.
class LayerMatrix : public Asset {
public:
    static constexpr const char* assetName = "LayerMatrix";

    std::map<std::string, LayerMask> meets;

    void Fields(FieldList& fields) override;
    void Validate(const ContentNode& node) const override;
};

}  // namespace Corvane::Engine
