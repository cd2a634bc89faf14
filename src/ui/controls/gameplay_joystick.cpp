#include "ui/controls/gameplay_joystick.h"

#include "engine/core/time.h"
#include "engine/host/device.h"
#include "engine/widgets/canvas_group.h"
#include "game_core/movement/movement_math.h"
#include "gameplay/player/input_config.h"
#include "gameplay/player/player_config.h"
#include "gameplay/skills/dash_skill.h"

namespace Corvane {

void GameplayJoystick::Fields(FieldList& fields) {
    fields.Require("joystickViewRect", joystickViewRect).Require("joystickViewStickRect", joystickViewStickRect);
}

void GameplayJoystick::Inject(Container& container) { container.Fill(_contexts, _playerConfig, _inputConfig); }

void GameplayJoystick::OnCreate() {
    _startJoystickViewPosition = joystickViewRect->anchoredPosition();
    SetJoystickVisible(false);
}

void GameplayJoystick::OnGrab(const PointerEvent& event) {
    if (_finger || _contexts->input.hasSlingInput()) return;
    _finger = event.finger;
    // Seen from where the last touch ended, a quick new one would look like a flick.
    _positionChangesBetweenFrames.clear();
    SetGameplayInputActive(true);
    if (!_inputConfig->keepJoystickInStartPosition) PlaceUnderFinger(*joystickViewRect, event.position);
    ClampJoystickView();
    OnDrag(event);
}

void GameplayJoystick::OnDrag(const PointerEvent& event) {
    if (_finger != event.finger || _contexts->input.hasSlingInput()) return;
    UIRect& base = *joystickViewRect;
    UIRect& stick = *joystickViewStickRect;
    PlaceUnderFinger(stick, event.position);

    const Vector2 raw = 2.0f * (stick.anchoredPosition() - base.anchoredPosition()) / base.width();
    const float reach = glm::length(raw);
    _clampedInput = reach > 1 ? raw / reach : raw;

    const float slack = 1 + _inputConfig->movingJoystickTreshold;
    if (_inputConfig->movingJoystick && reach > slack * glm::length(_clampedInput)) {
        SetJoystickVisible(false);
        base.setAnchoredPosition(base.anchoredPosition() + (raw - _clampedInput * slack) * base.width());
    }
    if (reach > 1) stick.setAnchoredPosition(base.anchoredPosition() + _clampedInput * base.width() * 0.5f);

    _positionChangesBetweenFrames.push_back({Time::time(), event.position});
    UpdateJoystickInput();
}

void GameplayJoystick::OnRelease(const PointerEvent& event) {
    if (_finger != event.finger) return;
    _finger.reset();
    if (_inputConfig->returnJoystickToStartPosition) joystickViewRect->setAnchoredPosition(_startJoystickViewPosition);
    joystickViewStickRect->setAnchoredPosition(joystickViewRect->anchoredPosition());

    if (!event.isCancelled && HasSwiped(event.position)) HandleSwipe(Normalized(_clampedInput));
    _clampedInput = {};
    SetGameplayInputActive(false);
    // Once the sling has taken over, a release only stops the robot.
    if (!_contexts->input.hasSlingInput()) SetJoystickVisible(true);
    UpdateJoystickInput();
}

void GameplayJoystick::PlaceUnderFinger(UIRect& part, Vector2 screenPoint) {
    if (const auto point = rect().ScreenToLocal(screenPoint))
        part.setAnchoredPosition(*point - rect().bounds().center());
}

// The top edge is left open: a thumb up there is not cramped.
void GameplayJoystick::ClampJoystickView() {
    const Vector2 limit = (rect().size() - joystickViewRect->width()) * 0.5f;
    const Vector2 position = glm::max(joystickViewRect->anchoredPosition(), -limit);
    joystickViewRect->setAnchoredPosition({std::min(position.x, limit.x), position.y});
}

// Without joystickVisible, each call to show it flips it: a hidden joystick shows, a shown one hides.
void GameplayJoystick::SetJoystickVisible(bool isVisible) {
    constexpr float shownAlpha = 0.5f;
    float& alpha = object().Get<CanvasGroup>().alpha;
    alpha = (_inputConfig->joystickVisible || alpha == 0) && isVisible ? shownAlpha : 0;
}

void GameplayJoystick::SetGameplayInputActive(bool isActive) { _contexts->game.ReplaceIsGameplayInputActive(isActive); }

void GameplayJoystick::UpdateJoystickInput() {
    if (!_inputConfig->ignoreJoystick) _contexts->input.ReplaceJoystickInput(ScreenToMapDirection(_clampedInput));
}

bool GameplayJoystick::HasSwiped(Vector2 swipeEndPosition) const {
    constexpr float inchToCentimeters = 2.54f;
    if (_contexts->input.hasSlingInput()) return false;
    // While the game clock stands still, as under the pause, any move would measure as infinitely fast.
    if (Time::timeScale() == 0) return false;

    return std::ranges::any_of(_positionChangesBetweenFrames, [&](const PositionChangeBetweenFrames& sample) {
        const float age = Time::time() - sample.currentFrameTime;
        if (age >= _inputConfig->maxSwipeTimeForDash) return false;
        const float pixels = glm::distance(sample.position, swipeEndPosition);
        // A sample of this very frame, or a screen of unknown density, makes any move infinitely fast, and tells
        // nothing of a finger that has not moved.
        const float dpi = Device::info().dpi;
        if (dpi * age == 0) return pixels > 0;
        const float centimetersPerSecond = pixels / dpi * inchToCentimeters / age;
        return centimetersPerSecond >= _inputConfig->minSwipeSpeedForDash;
    });
}

void GameplayJoystick::HandleSwipe(Vector2 clampedInputNormalized) {
    const DashSkill& dash = *_playerConfig->dashSkill;
    if (dash.dashType == DashSkill::DashType::Sling) return;
    // A robot that is wrecked, falls or has no body to move cannot dash.
    GameEntity* player = _contexts->game.playerEntity();
    if (!player || player->isKilled() || player->isFallingInPit() || !player->hasRigidbody()) return;

    player->ReplaceMovementDirection(ToGameVector3(ScreenToMapDirection(clampedInputNormalized)));
    dash.Use(*_contexts, player, dash.FindEntity(_contexts->game));
}

void GameplayJoystick::RemoveOldPositionChanges() {
    std::erase_if(_positionChangesBetweenFrames, [this](const PositionChangeBetweenFrames& sample) {
        return Time::time() > sample.currentFrameTime + _inputConfig->framePositionChangesHistoryTime;
    });
}

}  // namespace Corvane
