/*
 * Turns a drag that starts over the arena into a sling pull, and draws the path of the dash while
 * the player aims. SlingInputDetector writes the pull and the pressed flag to the input context,
 * and DashLineView reads them in each late update. Both apply the same minimum strength, so a line
 * is drawn only for a pull that a release would accept.
 */
#include "ui/controls/sling_views.h"

#include "engine/host/device.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/lines.h"
#include "gameplay/player/input_config.h"
#include "gameplay/player/player_config.h"
#include "gameplay/player/sling.h"
#include "gameplay/skills/dash_skill.h"

namespace Corvane {
namespace {

bool IsPullStrongEnough(const InputContext& input, const InputConfig& config) {
    return SquaredLength(input.slingInput().value) >= config.sling.minSqrInputSize;
}

}  // namespace

void SlingInputDetector::Fields(FieldList& fields) { fields.Require("center", center).Add("layerMask", layerMask); }

void SlingInputDetector::Inject(Container& container) { container.Fill(_contexts, _inputConfig, _playerConfig); }

void SlingInputDetector::OnGrab(const PointerEvent& event) {
    if (_playerConfig->dashSkill->dashType != DashSkill::DashType::Sling) return;
    if (_finger || !IsOverArena(event.position)) return;
    _finger = event.finger;
    // OnDrag and OnRelease write into this component, so it has to exist first. Its presence also
    // makes GameplayJoystick ignore new touches.
    _contexts->input.ReplaceSlingInput({});
    _contexts->input.slingInputEntity()->setPressed(true);

    center->setActive(true);
    if (const auto point = rect().ScreenToWorld(event.position)) center->transform().setPosition(*point);
}

void SlingInputDetector::OnDrag(const PointerEvent& event) {
    if (_finger != event.finger) return;
    const Vector2 pull = event.position - event.pressPosition;
    const float longestPull = _inputConfig->sling.maxDrawDistance * static_cast<float>(Device::screenSize().y);
    // The shot goes against the pull. With a maxDrawDistance of 0.25 on a screen 2000 pixels high,
    // 500 pixels are a full pull, so 250 to the right give (-0.5, 0).
    _contexts->input.slingInput().value = -Normalized(pull) * InverseLerp(0, longestPull, glm::length(pull));
    // The angle is 0 for a pull straight up and -90 degrees for one to the right.
    center->transform().setLocalRotation(AngleAxis(glm::degrees(std::atan2(-pull.x, pull.y)), Axis::forward));
}

void SlingInputDetector::OnRelease(const PointerEvent& event) {
    if (_finger != event.finger) return;
    _finger.reset();
    center->setActive(false);

    InputContext& input = _contexts->input;
    if (event.isCancelled) {
        input.slingInput().value = {};
    } else if (IsPullStrongEnough(input, *_inputConfig)) {
        // Only a strong enough pull clears the flag. A weaker one leaves it set, but DashLineView
        // draws nothing for it.
        input.slingInputEntity()->setPressed(false);
    }
}

bool SlingInputDetector::IsOverArena(Vector2 screenPoint) const {
    constexpr float reach = 999;
    const Camera* camera = Camera::main();
    if (!camera) return false;
    const Vector3 nearPoint = camera->ScreenToWorld({screenPoint, camera->nearPlane});
    const Vector3 farPoint = camera->ScreenToWorld({screenPoint, camera->farPlane});
    // The ray runs from the near plane towards the far plane through the touched point, and only
    // layers in layerMask count as arena.
    return Physics::CastRay(nearPoint, farPoint - nearPoint, reach, layerMask).has_value();
}

void DashLineView::Inject(Container& container) {
    container.Fill(_contexts, _inputConfig, _playerConfig);
    _lines = object().FindAllInChildren<LineRenderer>();
}

void DashLineView::OnLateUpdate() {
    _path.clear();
    if (IsAiming()) {
        TraceSlingPath(transform().position(), _contexts->input.slingInput().value, *_playerConfig->dashSkill, _path);
    }
    for (std::size_t leg = 0; leg < _lines.size(); ++leg) {
        _lines[leg]->setEnabled(leg + 1 < _path.size());
        if (_lines[leg]->isEnabled()) _lines[leg]->points = {_path[leg], _path[leg + 1]};
    }
}

bool DashLineView::IsAiming() const {
    const InputContext& input = _contexts->input;
    // The presence of the input is checked first, because the other two tests read it.
    return input.hasSlingInput() && input.slingInputEntity()->isPressed() && IsPullStrongEnough(input, *_inputConfig);
}

}  // namespace Corvane
