/*
 * Declares the tuning asset from which the camera behaviours take their easing, look-ahead and
 * distance.
 */
#pragma once

#include "common/injection/config_installer.h"

namespace Corvane {

/// How the camera follows the player.
class CameraConfig : public Asset {
public:
    // At 0 the follow point stays where it is, and at 1 it reaches its target in one frame. The
    // follow code clamps values outside that range.
    float prevTargetPosLerp = 0;
    float pointDistance = 0;
    float cameraDistance = 0;

    void Fields(FieldList& fields) override {
        fields.Add("prevTargetPosLerp", prevTargetPosLerp, "The share of its way that the follow point goes each frame")
            .Add("pointDistance", pointDistance, "How far ahead of the player the camera looks")
            .Require("cameraDistance", cameraDistance);
    }
};

class CameraInstaller : public ConfigInstaller<CameraConfig> {};

}  // namespace Corvane
