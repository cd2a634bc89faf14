/*
 * Reads and checks the input settings, binds them for injection and turns screen directions into
 * map directions. The settings are plain data that other systems read. Only the divisor used for
 * the speed is checked here.
 */
#include "gameplay/player/input_config.h"

#include "engine/host/input.h"
#include "game_core/movement/movement_math.h"

namespace Corvane {

void InputConfig::Sling::Fields(FieldList& fields) {
    // The second value is squared, so a least strength of 0.3 is written as 0.09.
    fields.Add("maxDrawDistance", maxDrawDistance, "A share of the screen's height")
        .Add("minSqrInputSize", minSqrInputSize);
}

void InputConfig::Fields(FieldList& fields) {
    fields.Add("ignoreJoystick", ignoreJoystick)
        .Add("joystickVisible", joystickVisible)
        .Add("movingJoystick", movingJoystick, "The base follows a finger that leaves it")
        .Add("movingJoystickTreshold", movingJoystickTreshold, "How far past the rim, in radii")
        .Add("keepJoystickInStartPosition", keepJoystickInStartPosition)
        .Add("returnJoystickToStartPosition", returnJoystickToStartPosition)
        .Add("framePositionChangesHistoryTime", framePositionChangesHistoryTime)
        .Add("minSwipeSpeedForDash", minSwipeSpeedForDash, "In centimetres a second")
        .Add("maxSwipeTimeForDash", maxSwipeTimeForDash)
        .Add("inputMagnitudeForMaxSpeed", inputMagnitudeForMaxSpeed)
        .Add("useButtonToAttack", useButtonToAttack)
        .Require("inputToSpeed", inputToSpeed)
        .Add("joystickCentimetersWidth", joystickCentimetersWidth)
        .Add("positionChangeTimeCheckForDash", positionChangeTimeCheckForDash)
        .Add("inputQueueSize", inputQueueSize)
        .Add("inputQueueTime", inputQueueTime)
        .Add("sling", sling);
}

void InputConfig::Validate(const ContentNode& node) const {
    // The player's speed is worked out by dividing by this value, so 0 would leave no usable
    // result.
    node.Require(inputMagnitudeForMaxSpeed > 0, "inputMagnitudeForMaxSpeed", "must be above 0");
}

void InputInstaller::InstallBindings(Container& container) {
    Input::setMultiTouchEnabled(true);
    // Multi-touch is switched on in either case, but without a config nothing is bound here, and
    // InputConfig must then come from another installer.
    if (config) container.Bind<InputConfig>().ToInstance(*config);
}

Vector2 ScreenToMapDirection(Vector2 direction) {
    // Up on the screen is (-1, 1) on the map.
    constexpr float mapTurn = 45;
    // Turning keeps the length, so the strength of the input survives: (1, 0) becomes about (0.71,
    // 0.71).
    return Vector2Extensions::Rotate(direction, mapTurn);
}

}  // namespace Corvane
