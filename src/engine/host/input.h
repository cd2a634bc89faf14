#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/service.h"
#include "engine/host/host.h"

namespace Corvane::Engine {

/// This frame's touches and keys. Every finger goes down, moves, and then lifts or is cancelled, in that order,
/// whatever the host reports; losing focus cancels them all.
class Input : public Service<Input> {
public:
    static const std::vector<TouchEvent>& touchEvents() { return current()._touchEvents; }
    static const std::vector<KeyEvent>& keyEvents() { return current()._keyEvents; }
    static const std::string& typedText() { return current()._typedText; }
    static bool WasPressed(Key key);

    /// The fingers that are down, by id, with their positions.
    static const std::map<int, Vector2>& fingers() { return current()._fingers; }

    /// While off, a second finger is ignored. It starts off.
    static void setMultiTouchEnabled(bool isEnabled) { current()._isMultiTouchEnabled = isEnabled; }

    /// For an overlay that takes this frame's input for itself: the game sees no key and no new finger.
    static void Swallow();

    void BeginFrame();
    void Add(const TouchEvent& event);
    void Add(const KeyEvent& event) { _keyEvents.push_back(event); }
    void Add(const TextEvent& event) { _typedText += event.text; }
    void CancelFingers();

private:
    std::vector<TouchEvent> _touchEvents;
    std::vector<KeyEvent> _keyEvents;
    std::string _typedText;
    std::map<int, Vector2> _fingers;
    bool _isMultiTouchEnabled = false;
};

}  // namespace Corvane::Engine
