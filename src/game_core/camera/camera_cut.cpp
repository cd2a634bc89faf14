/*
 * Asks the room watch in each late update whether to cut, and passes a yes on to the camera.
 */
#include "game_core/camera/camera_cut.h"

#include "engine/camera/virtual_camera.h"
#include "engine/injection/container.h"

namespace Corvane {

void CameraCutOnRoomEntered::Inject(Container& container) { container.Fill(_contexts); }

void CameraCutOnRoomEntered::OnCreate() { _camera = object().Find<FramingFollow>(); }

void CameraCutOnRoomEntered::OnLateUpdate() {
    // The watch stands first so that it is updated even when there is no camera.
    if (_roomWatch.Update(_contexts->game) && _camera) _camera->Cut();
}

}  // namespace Corvane
