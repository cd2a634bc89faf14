/*
 * Shows turrets and shockwaves as their entities change. Each turret gets a pooled timer that
 * follows it, kept by creation index until the turret's removal gives it back to the pool. The
 * rotation and range listeners apply the entity's present value as they register, so a view is
 * right before the first change is reported.
 */
#include "ui/skills/skill_views.h"

#include "common/pools/object_pool_service.h"
#include "engine/assets/fields.h"
#include "engine/core/time.h"
#include "engine/injection/container.h"
#include "engine/widgets/image.h"
#include "game_core/camera/world_followers.h"

namespace Corvane {

void TurretTimerView::OnCreate() { _image = &object().GetInChildren<Image>(); }

void TurretTimerView::Set(float startTime, float endTime) {
    _startTime = startTime;
    _endTime = endTime;
    // Refreshed at once, so that a pooled timer does not show the fill of its last use until the
    // next update.
    OnUpdate();
}

// From 10 to 20, a clock of 12.5 leaves the image 0.75 full.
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
    // Extracting drops the entry and hands over its timer in one step. For an index without a
    // timer the node is empty and nothing is destroyed.
    if (const auto timer = _timers.extract(entity->creationIndex())) _objectPoolService->Destroy(*timer.mapped());
}

void TurretRotationListener::RegisterEventListeners(GameEntity* entity) {
    entity->AddInterpolatedRotationListener(this);
    OnInterpolatedRotation(entity, entity->hasInterpolatedRotation() ? entity->interpolatedRotation().value : 0);
}

void TurretRotationListener::OnInterpolatedRotation(GameEntity* /*entity*/, float value) {
    // The axis points down, so the angle is negated to turn the head the way the entity turns
    // about the upward axis.
    transform().setLocalRotation(AngleAxis(-value, Axis::right));
}

void ShockwaveRangeListener::RegisterEventListeners(GameEntity* entity) {
    entity->AddRangeListener(this);
    // Read without a check, unlike the rotation above: the entity must have its range before it is
    // bound.
    OnRange(entity, entity->range().value);
}

}  // namespace Corvane
