/*
 * Moves the content along one axis with the finger that grabbed it, lets it coast after the
 * release and pulls it back from beyond its ends. Pointer events move the content at once and add
 * up the distance; the late update turns that sum into a smoothed speed while the finger is down
 * and spends the speed once it is up. The scroll position is read from the content itself, so
 * moves made elsewhere are reported too.
 */
#include "engine/widgets/scroll_view.h"

#include "engine/assets/fields.h"
#include "engine/core/time.h"

namespace Corvane::Engine {
namespace {

// Rates are per second, distances in canvas units.
constexpr float speedTrackingRate = 25;
constexpr float springRate = 14;
constexpr float brakeRate = 30;
constexpr float restingSpeed = 5;
constexpr float restingDistance = 0.25f;
constexpr float halfGripOvershoot = 60;

}  // namespace

void ScrollView::Fields(FieldList& fields) {
    fields.Require("content", content).Add("horizontal", horizontal).Add("glide", glide);
}

void ScrollView::OnGrab(const PointerEvent& event) {
    if (_finger) return;
    _finger = event.finger;
    _fingerPosition.reset();
    StopMovement();
    // With no earlier finger position this measures a distance of 0 and just records where the
    // finger is.
    OnDrag(event);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const std::optional<Vector2> point = rect().ScreenToLocal(event.position);
    if (_finger != event.finger || !point) return;
    float distance = (*point)[axis()] - _fingerPosition.value_or((*point)[axis()]);
    _fingerPosition = (*point)[axis()];

    const float start = position();
    Move(distance);
    // Past an end the content follows the finger less and less.
    const float overshoot = Overshoot();
    // A drag back towards the view is not slowed. For one that ends 60 past the end after moving
    // 10, the factor is 60 / 120 * 0.8 = 0.4, so 4 is taken back and the content moves 6.
    if (overshoot * distance > 0) {
        const float beyond = std::copysign(std::min(std::abs(overshoot), std::abs(distance)), distance);
        Move(-beyond * std::abs(overshoot) / (std::abs(overshoot) + halfGripOvershoot) * 0.8f);
    }
    // Measured from the content, not the finger, so that a fling starts at the slowed speed.
    _draggedThisFrame += position() - start;
}

void ScrollView::OnRelease(const PointerEvent& event) {
    if (_finger != event.finger) return;
    _finger.reset();
    if (event.isCancelled) StopMovement();
}

void ScrollView::OnLateUpdate() {
    const float seconds = Time::unscaledDeltaTime();
    if (!_finger) {
        Coast(seconds);
    } else if (seconds > 0) {
        // The exponential makes the smoothing independent of the frame rate. At 60 frames a second
        // about 66% of the old speed stays.
        _speed = Lerp(_draggedThisFrame / seconds, _speed, std::exp(-speedTrackingRate * seconds));
    }
    _draggedThisFrame = 0;

    if (position() == _reportedPosition) return;
    // Stored before the event, so that a listener's own scrolling is reported in the next frame.
    _reportedPosition = position();
    scrolled.Raise();
}

void ScrollView::Move(float distance) {
    Vector2 moved = content->anchoredPosition();
    moved[axis()] += distance;
    content->setAnchoredPosition(moved);
}

float ScrollView::Overshoot() const {
    const Rect view = rect().bounds();
    const Rect inner = content->bounds();
    const float offset = content->transform().localPosition()[axis()];
    // A view from -100 to 0 and content from -300 to 0 give lowest 0 and highest 200; an offset of
    // 230 then overshoots by 30.
    float lowest = view.max[axis()] - inner.max[axis()];
    float highest = view.min[axis()] - inner.min[axis()];
    // Content that is smaller than the view rests at the top or at the left.
    if (lowest > highest) lowest = highest = horizontal ? highest : lowest;
    return offset - std::clamp(offset, lowest, highest);
}

void ScrollView::Coast(float seconds) {
    if (_speed != 0) Move(_speed * seconds);
    const float overshoot = Overshoot();
    _speed *= overshoot == 0 ? std::pow(glide, seconds) : std::exp(-brakeRate * seconds);
    if (std::abs(_speed) < restingSpeed) _speed = 0;
    if (overshoot == 0) return;
    // The spring removes a share of the overshoot, about 21% in a frame at 60 a second. It would
    // never quite arrive, so the last bit is covered in one step.
    Move(std::abs(overshoot) < restingDistance ? -overshoot : overshoot * std::expm1(-springRate * seconds));
}

}  // namespace Corvane::Engine
