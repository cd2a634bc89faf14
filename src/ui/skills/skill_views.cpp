#include "ui/skills/skill_views.h"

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
    _reach = _goalReach;
    Place();
}

void TurretStand::OnUpdate() {
    if (!_entity) return;
    Choose();
    const float turn = std::remainder(_goal - _side, 360.0f);
    _side += MoveTowards(0, turn, walkSpeed * Time::deltaTime());
    _reach = MoveTowards(_reach, _goalReach, walkSpeed / 180 * Time::deltaTime());
    Place();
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

int TurretStand::Rate(float side) const {
    // The entity's own point: a view that comes from the pool may not have been moved to it yet.
    const Vector3 point = Flattened(_entity->position().value) + height * Axis::up;
    const Vector3 step = Yaw(side) * Axis::forward * distance;
    const Vector3 middle = point + step;
    if (Physics::TouchesSphere(middle, radius, blockingLayers)) return 0;
    if (Physics::CastRay(point, step, distance, sightLayers)) return 0;
    if (!_entity->hasTargetDefenderEntityId() || !_entity->hasAimTargetPosition()) return 1;
    const Vector3 target = Flattened(_entity->aimTargetPosition().value) + height * Axis::up;
    return Physics::CastRay(middle, target - middle, glm::distance(middle, target), sightLayers) ? 1 : 2;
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
