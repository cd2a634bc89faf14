/*
 * Collects one frame's touches, keys and text. BeginFrame clears the event lists but not the map
 * of fingers, which lasts between frames and decides which reports Add lets through.
 */
#include "engine/host/input.h"

#include <algorithm>

namespace Corvane::Engine {

bool Input::WasPressed(Key key) {
    return std::ranges::any_of(keyEvents(), [key](const KeyEvent& event) { return event.isDown && event.key == key; });
}

void Input::Swallow() {
    Input& input = current();
    input._keyEvents.clear();
    input._typedText.clear();
    // Moves and lifts stay, so a finger that was already down can finish its sequence.
    std::erase_if(input._touchEvents, [](const TouchEvent& event) { return event.phase == TouchEvent::Phase::Down; });
}

void Input::BeginFrame() {
    _touchEvents.clear();
    _keyEvents.clear();
    _typedText.clear();
}

void Input::Add(const TouchEvent& event) {
    using enum TouchEvent::Phase;
    const bool isDown = _fingers.contains(event.finger);
    if (event.phase == Down) {
        // A finger pressed twice gives Down, Cancel, Down. The nested call erases it, so the test
        // below doesn't count it as another finger.
        if (isDown) Add(TouchEvent{Cancel, event.finger, _fingers[event.finger]});
        if (!_isMultiTouchEnabled && !_fingers.empty()) return;
    } else if (!isDown) {
        return;
    }

    if (event.phase == Down || event.phase == Move) {
        _fingers[event.finger] = event.position;
    } else {
        _fingers.erase(event.finger);
    }
    _touchEvents.push_back(event);
}

void Input::CancelFingers() {
    // Loops over a copy, because each Cancel erases from the map itself.
    for (const auto& [finger, position] : std::map(_fingers))
        Add(TouchEvent{TouchEvent::Phase::Cancel, finger, position});
}

}  // namespace Corvane::Engine
