#include "ui/skills/skill_views.h"

#include <algorithm>
#include <array>

#include "common/pools/object_pool_service.h"
#include "engine/assets/fields.h"
#include "engine/core/time.h"
#include "engine/injection/container.h"
#include "engine/physics/physics.h"
#include "engine/widgets/image.h"
#include "game_core/camera/world_followers.h"

namespace Corvane {

void TurretTimerView::OnCreate() { _image = &object().GetInChildren<Image>(); }

void TurretTimerView::Set(float startTime, float endTime) {
    _startTime = startTime;
    _endTime = endTime;
    OnUpdate();
}

void TurretTimerView::OnUpdate() { _image->fillAmount = 1 - InverseLerp(_startTime, _endTime, Time::time()); }

void TurretTimerViews::Fields(FieldList& fields) { fields.Require("turretViewTemplate", turretViewTemplate); }

void TurretTimerViews::Inject(Container& container) {
    container.Fill(_contexts);
    _objectPoolService = &container.Resolve<IObjectPoolService>("UI");
}

void TurretTimerViews::OnCreate() {
    GameEntity* listener = _contexts->game.CreateEntity();
    listener->AddAnyTurretListener(this);
    listener->AddAnyTurretRemovedListener(this);
}

void TurretTimerViews::OnAnyTurret(GameEntity* entity) {
    SceneObject& timer = _objectPoolService->Create(*turretViewTemplate);
    const float start = entity->creationTime().value;
    timer.GetInChildren<TurretTimerView>().Set(start, start + entity->depleteHealthDuration().value);
    timer.Get<FollowEntityPosition>().Set(entity);
    _timers[entity->creationIndex()] = &timer;
}

void TurretTimerViews::OnAnyTurretRemoved(GameEntity* entity) {
    if (const auto timer = _timers.extract(entity->creationIndex())) _objectPoolService->Destroy(*timer.mapped());
}

void TurretRotationListener::RegisterEventListeners(GameEntity* entity) {
    entity->AddInterpolatedRotationListener(this);
    OnInterpolatedRotation(entity, entity->hasInterpolatedRotation() ? entity->interpolatedRotation().value : 0);
}

void TurretRotationListener::OnInterpolatedRotation(GameEntity* /*entity*/, float value) {
    transform().setLocalRotation(AngleAxis(-value, Axis::right));
}

void TurretStand::Fields(FieldList& fields) {
    fields.Require("sides", sides)
        .Add("distance", distance, "From the entity's point to the machine's middle")
        .Add("radius", radius)
        .Add("height", height)
        .Add("sightWidth", sightWidth)
        .Add("blockingLayers", blockingLayers)
        .Add("sightLayers", sightLayers)
        .Add("walkSpeed", walkSpeed, "Degrees a second round the point");
}

// It lands on its side at once; a side is chosen before the first frame is drawn.
void TurretStand::RegisterEventListeners(GameEntity* entity) {
    _entity = entity;
    _goalReach = 0;
    Choose();
    _side = _goal;
    _walk = 0;
    _reach = _goalReach;
    Place();
}

void TurretStand::OnUpdate() {
    if (!_entity) return;
    const float goal = _goal;
    Choose();
    if (_goal != goal) _walk = WayToGoal();
    const float step = MoveTowards(0, _walk, walkSpeed * Time::deltaTime());
    _side += step;
    _walk -= step;
    _reach = MoveTowards(_reach, _goalReach, walkSpeed / 180 * Time::deltaTime());
    Place();
}

// The entity's own point: a view that comes from the pool may not have been moved to it yet.
Vector3 TurretStand::Point() const { return Flattened(_entity->position().value) + height * Axis::up; }

Vector3 TurretStand::MiddleAt(float side) const { return Point() + Yaw(side) * Axis::forward * distance; }

bool TurretStand::HasRoom(float side) const {
    const Vector3 point = Point();
    return !Physics::TouchesSphere(MiddleAt(side), radius, blockingLayers) &&
           !Physics::CastRay(point, MiddleAt(side) - point, distance, sightLayers);
}

bool TurretStand::Sees(float side) const {
    const Vector3 middle = MiddleAt(side);
    const Vector3 target = Flattened(_entity->aimTargetPosition().value) + height * Axis::up;
    const Vector3 line = target - middle;
    const Vector3 across = Normalized(glm::cross(line, Axis::up)) * (sightWidth / 2);
    return std::ranges::none_of(std::array{-1.0f, 0.0f, 1.0f}, [&](float edge) {
        return Physics::CastRay(middle + across * edge, line, glm::length(line), sightLayers).has_value();
    });
}

int TurretStand::Rate(float side) const {
    if (!HasRoom(side)) return 0;
    const bool hasTarget = _entity->hasTargetDefenderEntityId() && _entity->hasAimTargetPosition();
    return hasTarget && Sees(side) ? 2 : 1;
}

void TurretStand::Choose() {
    const int kept = _goalReach > 0 ? Rate(_goal) : 0;
    int best = kept;
    for (const float side : sides) {
        if (const int rating = Rate(side); rating > best) {
            best = rating;
            _goal = side;
        }
    }
    _goalReach = best > 0 ? 1.0f : 0.0f;
}

float TurretStand::WayToGoal() const {
    constexpr float step = 30;
    const float shorter = std::remainder(_goal - _side, 360.0f);
    const float longer = shorter - std::copysign(360.0f, shorter);
    for (const float way : {shorter, longer}) {
        bool isClear = true;
        for (float turned = step; turned < std::abs(way) && isClear; turned += step) {
            isClear = HasRoom(_side + std::copysign(turned, way));
        }
        if (isClear) return way;
    }
    return shorter;
}

void TurretStand::Place() { transform().setLocalPosition(Yaw(_side) * Axis::forward * (distance * _reach)); }

void TurretAim::OnLateUpdate() {
    if (!_entity || !_entity->hasView() || !_entity->view().view || !_entity->hasAimTargetPosition()) return;
    const float heading =
        _entity->hasInterpolatedRotation() ? _entity->interpolatedRotation().value : _entity->rotation().value;
    // Where the shot goes when it leaves along the entity's facing.
    const float reach = glm::distance(_entity->position().value, _entity->aimTargetPosition().value);
    const Vector3 aim = _entity->view().view->transform().position() + Yaw(heading) * Axis::forward * reach;
    const Vector3 toAim = Flattened(aim - transform().position());
    if (SquaredLength(toAim) < 1e-6f) return;
    const float turn = std::remainder(SignedAngle(Axis::forward, toAim) - heading, 360.0f);
    transform().setLocalRotation(Yaw(turn));
}

void ShockwaveRangeListener::RegisterEventListeners(GameEntity* entity) {
    entity->AddRangeListener(this);
    OnRange(entity, entity->range().value);
}

}  // namespace Corvane
