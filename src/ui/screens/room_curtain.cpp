#include "ui/screens/room_curtain.h"

#include "engine/assets/fields.h"
#include "engine/core/time.h"
#include "engine/injection/container.h"

namespace Corvane {

void RoomCurtain::Fields(FieldList& fields) { fields.Add("liftTime", liftTime); }

void RoomCurtain::Inject(Container& container) { container.Fill(_contexts); }

void RoomCurtain::OnCreate() {
    _image = &object().Get<Image>();
    _opacity = _image->color.a;
}

// Closed at once: the frame in which the last room goes is the first one that must not be seen.
void RoomCurtain::OnLateUpdate() {
    _roomWatch.Update(_contexts->game);
    if (!_roomWatch.isStanding()) {
        _cover = 1;
    } else if (_cover > 0) {
        _cover = liftTime > 0 ? std::max(_cover - Time::unscaledDeltaTime() / liftTime, 0.0f) : 0;
    }
    // Squared, so that the room comes out of the dark quickly and settles.
    _image->color.a = _opacity * _cover * _cover;
    _image->setEnabled(_cover > 0);
}

}  // namespace Corvane
