#pragma once

#include "engine/core/math.h"

namespace Corvane::Engine {

/// What one finger is doing. Points are in pixels from the bottom left; UIRect::ScreenToWorld projects them.
struct PointerEvent {
    int finger = 0;
    Vector2 position;
    Vector2 pressPosition;
    /// The finger was taken away, by a loss of focus or by a scroll view, and not lifted by the player.
    bool isCancelled = false;
};

/// For a behaviour that reacts to touches in its object's rectangle, which needs no graphic for that.
/// Every OnPointerDown is followed by that finger's OnPointerUp, also when the object has been hidden since.
class IPressHandler {
public:
    virtual ~IPressHandler() = default;
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    /// After OnPointerUp, when the finger lifted over the object that it pressed.
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}
};

/// For a behaviour that follows a finger which went down on its object or below it. A finger that pressed something
/// below is taken from that once it has moved a little; any other drags from its first move.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    /// The finger went down. OnRelease follows for it, whatever happens in between.
    virtual void OnGrab(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnRelease(const PointerEvent& /*event*/) {}
};

}  // namespace Corvane::Engine
