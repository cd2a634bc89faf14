/*
 * Scales a growing shot's mesh and collider together over time. One tween, made with the view, is
 * set anew by Link when the entity is a growing shot, and paused when the view is disabled.
 */
#include "gameplay/projectiles/projectile_views.h"

#include "engine/physics/collider.h"
#include "engine/tween/tweens.h"
#include "gameplay/projectiles/projectile.h"

namespace Corvane {
namespace {

constexpr float startSize = 1;

}  // namespace

void GrowingProjectileView::OnCreate() {
    _meshTransform = &object().child(0).transform();
    _circleCollider = &object().Get<SphereCollider>();
    _baseColliderSize = _circleCollider->radius;
    // The end and the duration given here never show, since Link sets the real ones before it
    // restarts the tween.
    _growth = Tweens::Value(*this, startSize, startSize, 1, [this](float size) { SetSize(size); })
                  .WithEase(Ease::Linear)
                  .Kept()
                  .Pause();
}

void GrowingProjectileView::Link(GameEntity* entity) {
    SetSize(startSize);
    if (const auto* kind = ProjectileKindOf<GrowingProjectile>(*entity)) {
        _growth.ChangeEnd(kind->growSize).ChangeDuration(kind->growTime).Restart();
    }
}

void GrowingProjectileView::OnDisable() { _growth.Pause(); }

void GrowingProjectileView::SetSize(float size) {
    _meshTransform->setLocalScale(Vector3(size));
    // Taken from the first radius, so repeated calls do not compound: 0.5 at size 3 gives 1.5.
    _circleCollider->radius = _baseColliderSize * size;
}

}  // namespace Corvane
