#include "common/utilities/asset_gpu_loader.h"

#include "engine/render/camera.h"
#include "engine/render/graphics.h"

namespace Corvane::Common {

// The camera keeps its target and draws only when asked; without a target it would draw over the game.
void AssetGPULoader::Initialize() {
    Camera& camera = object().Get<Camera>();
    camera.target = &_rt;
    camera.setEnabled(false);
}

void AssetGPULoader::SnapshotObject(const SceneObject& subject) {
    const Vector3 position = subject.transform().position();
    transform().setPosition(position + Vector3(0, 0, 2));
    transform().LookAt(position);
    Graphics::RenderNow(object().Get<Camera>());
}

}  // namespace Corvane::Common
