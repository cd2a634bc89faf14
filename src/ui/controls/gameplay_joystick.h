#pragma once

#include <optional>
#include <vector>

#include "common/names.h"
#include "engine/widgets/pointer.h"
#include "engine/widgets/ui_rect.h"
#include "entity_model/entities.h"

namespace Corvane {

class InputConfig;
class PlayerConfig;

/// The stick that steers the robot from wherever a thumb lands on its panel, shown from the first release on. A flick
/// on release dashes. It steps aside for good once the sling has been used, but a release still stops the robot.
class GameplayJoystick : public Widget, public IDragHandler {
public:
    /// The base and the stick: children of the panel, anchored at its centre.
    Ref<UIRect> joystickViewRect;
    Ref<UIRect> joystickViewStickRect;

    void Fields(FieldList& fields) override;
    void Inject(Container& container) override;

    void OnGrab(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnRelease(const PointerEvent& event) override;

private:
    struct PositionChangeBetweenFrames {
        float currentFrameTime;
        Vector2 position;
    };

    void OnCreate() override;
    void OnUpdate() override { RemoveOldPositionChanges(); }

    void PlaceUnderFinger(UIRect& part, Vector2 screenPoint);
    void ClampJoystickView();
    void SetJoystickVisible(bool isVisible);
    void SetGameplayInputActive(bool isActive);
    void UpdateJoystickInput();

    bool HasSwiped(Vector2 swipeEndPosition) const;
    void HandleSwipe(Vector2 clampedInputNormalized);
    void RemoveOldPositionChanges();

    Contexts* _contexts = nullptr;
    PlayerConfig* _playerConfig = nullptr;
    InputConfig* _inputConfig = nullptr;

    /// The one that steers. Another finger on the panel, as one that has missed a button, changes nothing.
    std::optional<int> _finger;
    /// In radii of the base.
    Vector2 _clampedInput;
    Vector2 _startJoystickViewPosition;
    /// The oldest comes first.
    std::vector<PositionChangeBetweenFrames> _positionChangesBetweenFrames;
};

}  // namespace Corvane
