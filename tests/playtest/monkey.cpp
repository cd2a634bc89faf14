/*
 * Drives the game with random input, frame by frame. Each frame in focus moves one of two fingers
 * and may press back; out of focus, frames pass without input until focus returns. Every choice
 * draws from one seeded stream, so adding or reordering a draw changes the rest of the run.
 */
#include "playtest/monkey.h"

#include "common/gui/modal_window.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/widgets.h"

namespace Corvane::Playtest {
namespace {

// A third finger would open the developer console.
constexpr int fingerCount = 2;
// Numbers 20 and 21, clear of the driver's tapping finger and a script's default finger 0.
constexpr int firstFinger = 20;

// The quit dialog is the only modal one, and its last button confirms.
bool WouldConfirmQuitting(Vector2 point) {
    const SceneObject* target = Widgets::TouchTarget(point);
    if (!target || !target->FindInParents<GUI::ModalWindow>()) return false;
    return target->parent()->children().back() == target;
}

}  // namespace

void Monkey::Run(int frames) {
    TestHost& host = _driver.host();
    for (int frame = 0; frame < frames && !_driver.hasQuit(); ++frame) {
        // Focus is lost about once in a thousand frames and returns after about ten.
        if (Chance(_hasFocus ? 0.001f : 0.1f)) {
            _hasFocus = !_hasFocus;
            // Forgets held fingers, so that after the return each starts with a new press rather
            // than a stray move.
            _fingers.clear();
            host.Send(FocusEvent{_hasFocus});
        } else if (_hasFocus) {
            UseFinger(firstFinger + _random.Range(0, fingerCount));
            if (Chance(0.004f)) {
                host.Send(KeyEvent{Key::Escape, true});
                host.Send(KeyEvent{Key::Escape, false});
            }
        }
        _driver.RunFrame(PickFrameTime());
    }

    // The exchange empties the map, so the next run starts with no finger held.
    for (const auto& [finger, point] : std::exchange(_fingers, {})) {
        host.Send(TouchEvent{TouchEvent::Phase::Cancel, finger, point});
    }
    if (!std::exchange(_hasFocus, true)) host.Send(FocusEvent{true});
    _driver.RunFrames();
}

void Monkey::UseFinger(int finger) {
    using enum TouchEvent::Phase;
    TestHost& host = _driver.host();
    const auto held = _fingers.find(finger);
    // A finger that is up goes down one time in five; half of those presses lift within the same
    // frame, the others stay for later frames to drag.
    if (held == _fingers.end()) {
        if (!Chance(0.2f)) return;
        const Vector2 point = PickPoint();
        if (WouldConfirmQuitting(point)) return;
        host.Send(TouchEvent{Down, finger, point});
        if (Chance(0.5f)) {
            host.Send(TouchEvent{Up, finger, point});
        } else {
            _fingers[finger] = point;
        }
    } else if (Chance(0.05f)) {
        host.Send(TouchEvent{Up, finger, held->second});
        _fingers.erase(held);
    } else {
        // A drag step is at most 12 percent of the screen's width, so 120 pixels on 1000. The
        // point may leave the screen.
        held->second += _random.InsideUnitCircle() * (0.12f * static_cast<float>(host.screenSize().x));
        host.Send(TouchEvent{Move, finger, held->second});
    }
}

// Blind touches seldom find a small button, so some are aimed at one.
Vector2 Monkey::PickPoint() {
    if (Chance(0.4f)) {
        std::vector<Vector2> points;
        for (Button* button : Scenes::FindAll<Button>()) {
            if (const auto point = TouchPointOf(button->object())) points.push_back(*point);
        }
        if (!points.empty()) return points[_random.Range(0, static_cast<int>(points.size()))];
    }
    // Braces fix the order of the two draws, x before y, which keeps a seed repeatable.
    return Vector2(_driver.host().screenSize()) * Vector2{_random.Value(), _random.Value()};
}

double Monkey::PickFrameTime() {
    // A rare hitch of up to 0.6 seconds. Otherwise a frame time of 0.02 varies from 0.002 to 0.04.
    if (Chance(0.001f)) return _random.Range(0.1f, 0.6f);
    return _driver.frameTime() * _random.Range(0.1f, 2.0f);
}

}  // namespace Corvane::Playtest
