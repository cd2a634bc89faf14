#pragma once

#include <string>
#include <vector>

#include "engine/assets/reflected.h"

namespace Corvane::Engine {

class Scene;

/// The asset named "EngineSettings": where the application starts, and the names of its layers.
class EngineSettings : public Asset {
public:
    static constexpr const char* assetName = "EngineSettings";

    Scene* firstScene = nullptr;
    std::vector<std::string> layers;

    void Fields(FieldList& fields) override;
    void Validate(const ContentNode& node) const override;
};

}  // namespace Corvane::Engine
