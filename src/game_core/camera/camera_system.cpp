/*
 * Hands the main camera's transform to the listener of each entity in the group, and does nothing
 * while there is no main camera.
 */
#include "game_core/camera/camera_system.h"

#include "engine/render/camera.h"

namespace Corvane {

void NotifyCameraTransformListenersSystem::Execute() {
    Camera* camera = Camera::main();
    if (!camera) return;
    for (GameEntity* entity : _group) {
        if (const auto& listener = entity->cameraTransformListener().instance)
            listener->OnCameraTransform(&camera->transform());
    }
}

}  // namespace Corvane
