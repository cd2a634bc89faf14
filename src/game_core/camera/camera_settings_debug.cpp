/*
 * Ties five sliders to live camera settings and freezes time while the panel is shown. The first
 * update registers the console command and starts Connect, which waits for CoreScene before Bind
 * links each slider and label to a setting by reference. From then on a moved slider writes
 * straight into the config, the virtual camera or the components beside it.
 */
#include "game_core/camera/camera_settings_debug.h"

#include "common/utilities/text_format.h"
#include "engine/camera/camera_rig.h"
#include "engine/camera/virtual_camera.h"
#include "engine/console/console.h"
#include "engine/core/time.h"
#include "engine/scene/scenes.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/label.h"
#include "game_core/camera/camera_config.h"
#include "game_core/camera/camera_follow.h"

namespace Corvane {

void CameraSettingsDebug::Fields(FieldList& fields) {
    fields.Require("slidersParent", slidersParent);
    fields.Require("upAngleSlider", upAngleSlider).Require("upAngleValue", upAngleValue);
    fields.Require("rightAngleSlider", rightAngleSlider).Require("rightAngleValue", rightAngleValue);
    fields.Require("distanceSlider", distanceSlider).Require("distanceValue", distanceValue);
    fields.Require("fovSlider", fovSlider).Require("fovValue", fovValue);
    fields.Require("screenYSlider", screenYSlider).Require("screenYValue", screenYValue);
}

void CameraSettingsDebug::Inject(Container& container) { container.Fill(_config); }

void CameraSettingsDebug::OnFirstUpdate() {
    Console::Register("ShowCameraEditor", *this, &CameraSettingsDebug::Show, {"isShowing"});
    Routines::Start(*this, Connect());
}

Routine CameraSettingsDebug::Connect() {
    co_await NextFrame();
    co_await WaitUntil([] { return Scenes::IsLoaded("CoreScene"); });
    co_await NextFrame();

    // The sliders keep to the camera that is active at this moment, even if another takes over
    // later.
    const Ref<VirtualCamera> camera = CameraRig::activeCamera();
    auto& framing = camera->object().Get<FramingFollow>();
    auto& angles = camera->object().Get<RelativeRotation>();
    Bind(*upAngleSlider, *upAngleValue, angles, angles.rotation.y, 0, 360);
    Bind(*rightAngleSlider, *rightAngleValue, angles, angles.rotation.x, 0, 360);
    Bind(*distanceSlider, *distanceValue, *_config, _config->cameraDistance, 0, 120);
    // Where the camera has a CameraFramingBehaviour, this value lasts until the distance, the
    // angles, the screen place or the screen's shape changes.
    Bind(*fovSlider, *fovValue, *camera, camera->fieldOfView, 0, 90);
    Bind(*screenYSlider, *screenYValue, framing, framing.screenY, 0.3f, 0.5f);
}

void CameraSettingsDebug::Bind(Slider& slider, Label& label, Object& owner, float& setting, float min, float max) {
    const auto showSetting = [label = Ref<Label>(&label), &setting] {
        label->setText(FormatText("{0:0.##}", setting));
    };
    // Set before the handler is added, so placing the slider cannot write back into the setting. A
    // distance of 30 between 0 and 120 puts it at 0.25.
    slider.setValue(InverseLerp(min, max, setting));
    showSetting();
    slider.changed.Add(owner, [=, &setting](float value) {
        setting = Lerp(min, max, value);
        showSetting();
    });
}

void CameraSettingsDebug::Show(bool isShowing) {
    slidersParent->setActive(isShowing);
    if (isShowing) {
        // A second Show(true) must not save the 0 set below, or hiding the panel would leave the
        // game frozen.
        if (!_timeScaleBeforeShowing) _timeScaleBeforeShowing = Time::timeScale();
        Time::setTimeScale(0);
    } else if (const auto scale = std::exchange(_timeScaleBeforeShowing, std::nullopt)) {
        Time::setTimeScale(*scale);
    }
}

}  // namespace Corvane
