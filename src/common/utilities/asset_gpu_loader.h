#pragma once

#include "common/behaviours/manager.h"
#include "engine/render/texture.h"

namespace Corvane::Common {

/// Draws an object once into a tiny picture, with the camera on its own object, so that the object's meshes and
/// textures are on the graphics processor before they are first needed.
class AssetGPULoader : public Manager<AssetGPULoader> {
public:
    void PreLoadObject(const SceneObject& subject) { SnapshotObject(subject); }
    void SnapshotObject(const SceneObject& subject);

protected:
    void Initialize() override;

private:
    RenderTexture _rt{{32, 32}};
};

}  // namespace Corvane::Common
