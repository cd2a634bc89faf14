#pragma once

#include <functional>
#include <optional>

#include "common/names.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/routine.h"

namespace Corvane::Engine {
class Label;
class Slider;
}  // namespace Corvane::Engine

namespace Corvane {

class CameraConfig;

/// The developer's panel of sliders for tuning the camera. The game stands still while the console shows it.
class CameraSettingsDebug : public Behaviour {
public:
    Ref<SceneObject> slidersParent;
    Ref<Slider> upAngleSlider, rightAngleSlider, distanceSlider, fovSlider, screenYSlider;
    Ref<Label> upAngleValue, rightAngleValue, distanceValue, fovValue, screenYValue;

    void Fields(FieldList& fields) override;
    void Inject(Container& container) override;

    void Show(bool isShowing);
    void OnToggleValueChanged(bool value) { slidersParent->setActive(value); }

private:
    void OnFirstUpdate() override;
    Routine Connect();
    /// Lets the slider move the setting from min to max for as long as the setting's owner lives.
    void Bind(Slider& slider, Label& label, Object& owner, float& setting, float min, float max);

    CameraConfig* _config = nullptr;
    std::optional<float> _timeScaleBeforeShowing;
};

}  // namespace Corvane
