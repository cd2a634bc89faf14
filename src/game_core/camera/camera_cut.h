#pragma once

#include "engine/scene/behaviour.h"
#include "entity_model/entities.h"
#include "game_core/map/room_watch.h"

namespace Corvane::Engine {
class FramingFollow;
}

namespace Corvane {

/// Cuts the virtual camera of its object to its target in the first frame in which a room stands, however short the
/// way from where the robot left the last room: a glide would sweep over the new room from the old exit.
class CameraCutOnRoomEntered : public Behaviour {
public:
    void Inject(Container& container) override;

private:
    void OnCreate() override;
    // Before the camera rig, which runs after the late updates.
    void OnLateUpdate() override;

    Contexts* _contexts = nullptr;
    Ref<FramingFollow> _camera;
    RoomWatch _roomWatch;
};

}  // namespace Corvane
