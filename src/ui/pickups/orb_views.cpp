/*
 * Sends a pooled orb from the place on the screen where a matching pickup was picked to this
 * object. The target view creates and places the orb, whose own two tweens then move it and fade
 * it out. The end of the fade runs the callback that returns the orb to the pool.
 */
#include "ui/pickups/orb_views.h"

#include "common/behaviours/component_cache.h"
#include "common/pools/object_pool_service.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/image.h"
#include "engine/widgets/ui_rect.h"
#include "engine/widgets/widget_tweens.h"
#include "gameplay/pickups/pickup.h"

namespace Corvane {

void UIOrbParticleView::OnCreate() {
    _moveTween = Tweens::Move(transform(), {}, 0.5f).WithEase(Ease::InOutSine).Kept().Pause();
    // The fade ends at 0.6, after the move ends at 0.5, so its completion is the one that finishes
    // the flight.
    _fadeTween = WidgetTweens::Fade(object().Get<Image>(), 0, 0.2f).WithDelay(0.4f).Kept().Pause();
    _fadeTween.OnComplete([this] { TweenComplete(); });
}

void UIOrbParticleView::MoveTo(const Vector3& position, std::function<void()> onComplete) {
    _callback = std::move(onComplete);
    _moveTween.RestartToward(position);
    _fadeTween.Restart();
}

void UIOrbParticleView::TweenComplete() {
    if (_callback) _callback();
}

void UIOrbTargetView::Fields(FieldList& fields) {
    fields.Require("pickup", pickup).Require("template", template_);
    fields.Add("particlesRoot", particlesRoot, "The parent of the orbs, if not the interface's own root for particles");
}

void UIOrbTargetView::Inject(Container& container) {
    container.Fill(_objectPoolService, _componentCache);
    container.Resolve<Contexts>().game.CreateEntity()->AddPickupPickedListener(this);
    if (!particlesRoot) particlesRoot = &container.Resolve<Transform>("UIParticlesRoot").object();
    _anchor = object().Find<IUIOrbTargetAnchor>();
}

void UIOrbTargetView::OnPickupPicked(GameEntity* picked) {
    const Camera* camera = Camera::main();
    if (picked->pickup().value != pickup || !camera) return;
    const Vector2 screenPoint = camera->WorldToScreen(picked->position().value);
    const std::optional<Vector3> start = UIRect::Of(*particlesRoot).ScreenToWorld(screenPoint);
    // Checked before an orb is created, so a point that cannot be mapped takes nothing from the
    // pool.
    if (!start) return;

    SceneObject& orb = _objectPoolService->Create(*template_);
    orb.SetParent(particlesRoot.get());
    orb.transform().setLocalScale(Vector3(1));
    orb.transform().setPosition(*start);
    const Vector2 offset = _anchor ? _anchor->GetOffsetPosition() : Vector2();
    // Here orb is itself a reference, so the callback refers to the pooled object and not to a
    // local that ends with this method.
    _componentCache->GetComponent<UIOrbParticleView>(orb)->MoveTo(
        transform().position() + Vector3(offset, 0), [pool = _objectPoolService, &orb] { pool->Destroy(orb); });
}

}  // namespace Corvane
