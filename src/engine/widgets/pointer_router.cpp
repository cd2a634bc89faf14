/*
 * Follows each finger from press to lift and decides which handlers hear of it. Press looks up the
 * touched object's handlers and the nearest drag handlers at or above it, and stores both with the
 * finger, so later events go to the same receivers wherever the finger moves. Move may take the
 * finger from the press handlers in favour of a drag, and Lift ends both and decides on a click.
 */
#include "engine/widgets/pointer_router.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/host/device.h"
#include "engine/scene/behaviour.h"
#include "engine/widgets/widgets.h"

namespace Corvane::Engine {
namespace {

/// How far a tapping finger may slip, as a share of the screen's width.
constexpr float tapSlip = 0.02f;

template <class Handler>
std::vector<Ref<Handler>> HandlersOn(const SceneObject& object) {
    std::vector<Ref<Handler>> handlers;
    for (const auto& behaviour : object.behaviours()) {
        auto* handler = dynamic_cast<Handler*>(behaviour.get());
        if (handler && behaviour->isRunning()) handlers.push_back(handler);
    }
    return handlers;
}

template <class Handler>
void Tell(const std::vector<Ref<Handler>>& handlers, void (Handler::*call)(const PointerEvent&),
          const PointerEvent& event) {
    for (const Ref<Handler>& handler : handlers) {
        // Tested right before the call, since an earlier handler may have destroyed this one.
        if (handler) Log::Guard([&] { (handler.get()->*call)(event); });
    }
}

}  // namespace

void PointerRouter::Handle(const TouchEvent& touch) {
    if (touch.phase == TouchEvent::Phase::Down) {
        Finger& finger = _fingers[touch.finger] = {};
        finger.event = {touch.finger, touch.position, touch.position};
        return Press(finger);
    }

    const auto found = _fingers.find(touch.finger);
    // Moves and lifts of a finger without a recorded press are ignored.
    if (found == _fingers.end()) return;
    Finger& finger = found->second;
    finger.event.position = touch.position;
    const float slip = tapSlip * static_cast<float>(Device::screenSize().x);
    // Once set it stays set, so a finger that returns to its starting point still counts as having
    // wandered. On a screen 1000 pixels wide the limit is 20.
    finger.hasWandered |= glm::distance(touch.position, finger.event.pressPosition) > slip;
    if (touch.phase == TouchEvent::Phase::Move) return Move(finger);

    finger.event.isCancelled = touch.phase == TouchEvent::Phase::Cancel;
    Lift(finger);
    // Lift works on this entry, so it can only be erased afterwards.
    _fingers.erase(found);
}

SceneObject* PointerRouter::HandlerOf(SceneObject* touched) {
    while (touched && HandlersOn<IPressHandler>(*touched).empty() && HandlersOn<IDragHandler>(*touched).empty()) {
        touched = touched->parent();
    }
    return touched;
}

void PointerRouter::Press(Finger& finger) {
    SceneObject* target = HandlerOf(Widgets::HitTest(finger.event.position));
    if (!target) return;
    finger.pressed = target;
    finger.pressHandlers = HandlersOn<IPressHandler>(*target);
    // The search starts at the pressed object itself and ends at the first with drag handlers;
    // those further up do not hear of the finger.
    for (; target && finger.dragHandlers.empty(); target = target->parent()) {
        finger.dragHandlers = HandlersOn<IDragHandler>(*target);
        if (!finger.dragHandlers.empty()) finger.grabbed = target;
    }
    Tell(finger.pressHandlers, &IPressHandler::OnPointerDown, finger.event);
    Tell(finger.dragHandlers, &IDragHandler::OnGrab, finger.event);
}

void PointerRouter::Move(Finger& finger) {
    if (!finger.grabbed) return;
    // An object that was itself pressed drags at once. One above it waits until the finger has
    // wandered, so that a small slip can still be a click.
    if (finger.pressed != finger.grabbed) {
        if (!finger.hasWandered) return;
        PointerEvent taken = finger.event;
        taken.isCancelled = true;
        // Emptying the list makes this happen once and leaves Lift nobody to send a second release
        // or a click. The copy keeps the cancelled mark out of the drag event.
        Tell(std::exchange(finger.pressHandlers, {}), &IPressHandler::OnPointerUp, taken);
    }
    Tell(finger.dragHandlers, &IDragHandler::OnDrag, finger.event);
}

void PointerRouter::Lift(Finger& finger) {
    // A button shrinks while it is pressed, which must not slide it out from under a finger that holds still.
    const SceneObject* held = finger.hasWandered ? nullptr : finger.pressed.get();
    // Decided before any handler runs, because OnPointerUp may hide or move the object. A finger
    // that wandered can still click if it lifts over what it pressed and no drag took it.
    const bool isClick = !finger.event.isCancelled && finger.pressed &&
                         HandlerOf(Widgets::HitTest(finger.event.position, held)) == finger.pressed.get();
    Tell(finger.pressHandlers, &IPressHandler::OnPointerUp, finger.event);
    Tell(finger.dragHandlers, &IDragHandler::OnRelease, finger.event);
    if (isClick) Tell(finger.pressHandlers, &IPressHandler::OnPointerClick, finger.event);
}

}  // namespace Corvane::Engine
