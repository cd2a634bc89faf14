#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/names.h"
#include "engine/render/lighting.h"

namespace Corvane::Common {

/// A snapshot of the ambient light and the fog.
class LightingPreset : public Asset {
public:
    Atmosphere atmosphere;

    void Fields(FieldList& fields) override { atmosphere.Fields(fields); }
    void ReadCurrentSceneData();
    void Apply() const;
};

/// Describes the scene at whose top it sits.
class SubScene : public Behaviour {
public:
    static constexpr const char* TAG = "SubScene";

    std::string path;
    LightingPreset* lightingPreset = nullptr;
    Ref<SceneObject> sceneObjects;

    void Fields(FieldList& fields) override;
    /// The path's file name without its extension.
    std::string sceneName() const;
    SceneObject& root() const { return object(); }
};

struct SubSceneLayer {
    std::string name;
    std::string sceneFolderPath;

    void Fields(FieldList& fields);
};

/// The folders in which the sub-scenes of each layer are kept.
class SubSceneConfig : public Asset {
public:
    std::vector<SubSceneLayer> layers;

    void Fields(FieldList& fields) override;
    std::optional<std::string> LayerFolderPath(std::string_view layerName) const;
};

}  // namespace Corvane::Common
