#pragma once

#include "engine/widgets/image.h"
#include "entity_model/entities.h"
#include "game_core/map/room_watch.h"

namespace Corvane {

/// Covers the world, under the screens, while it does not show the room in play with the player in it, and lifts
/// once it does. The image on its object is the cover, in its darkest colour.
class RoomCurtain : public Behaviour {
public:
    /// Seconds of real time.
    float liftTime = 0.3f;

    void Fields(FieldList& fields) override;
    void Inject(Container& container) override;

    /// From 0, lifted, to 1, closed.
    float cover() const { return _cover; }

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    Contexts* _contexts = nullptr;
    Ref<Image> _image;
    float _opacity = 1;
    float _cover = 1;
    RoomWatch _roomWatch;
};

}  // namespace Corvane
