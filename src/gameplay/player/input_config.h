#pragma once

#include "common/injection/config_installer.h"

namespace Corvane {

/// How the joystick, the swipe, the attack button and the sling respond.
class InputConfig : public Asset {
public:
    struct Sling {
        /// The longest pull, as a share of the screen's height.
        float maxDrawDistance = 0;
        /// The least squared strength, from 0 to 1, at which a release dashes.
        float minSqrInputSize = 0;

        void Fields(FieldList& fields);
    };

    bool ignoreJoystick = false;
    bool joystickVisible = true;
    bool movingJoystick = false;
    float movingJoystickTreshold = 0;
    bool keepJoystickInStartPosition = false;
    bool returnJoystickToStartPosition = false;
    float framePositionChangesHistoryTime = 0;
    float minSwipeSpeedForDash = 0;
    float maxSwipeTimeForDash = 0;
    float inputMagnitudeForMaxSpeed = 1;
    bool useButtonToAttack = false;
    Curve inputToSpeed;
    float joystickCentimetersWidth = 0;
    float positionChangeTimeCheckForDash = 0;
    int inputQueueSize = 0;
    float inputQueueTime = 0;
    Sling sling;

    void Fields(FieldList& fields) override;
    void Validate(const ContentNode& node) const override;
};

/// Lets one finger steer while another presses a button.
class InputInstaller : public AssetInstaller {
public:
    /// Left empty where the A/B set binds it.
    InputConfig* config = nullptr;

    void Fields(FieldList& fields) override { fields.Add("config", config); }
    void InstallBindings(Container& container) override;
};

/// A direction on the screen as the direction on the map (x and z) that the camera shows it as.
Vector2 ScreenToMapDirection(Vector2 direction);

}  // namespace Corvane
