/*
 * Effects that write shader values into the materials of a robot's renderers: a flash on damage, a
 * dissolve on death and an outline. The renderers are gathered once at creation. The flash and the
 * dissolve each build a paused tween in OnCreate and restart it at each use, which lets a pooled
 * view play them again. A hit reaches the flash through BlinkRelay, which looks up the defender's
 * view and calls the blink component found in it.
 */
#include "ui/combat/robot_effects.h"

#include "common/pools/object_pool_service.h"
#include "engine/injection/container.h"
#include "engine/render/renderer.h"
#include "engine/tween/tweens.h"
#include "gameplay/weapons/attacker.h"

namespace Corvane {
namespace {

std::vector<Ref<Renderer>> MeshesBelow(const SceneObject& root) {
    std::vector<Ref<Renderer>> meshes;
    root.ForEachInChildren<MeshRenderer>([&](MeshRenderer& mesh) { meshes.emplace_back(&mesh); });
    return meshes;
}

}  // namespace

void BlinkOnHealthLost::Fields(FieldList& fields) {
    fields.Require("blinkCurve", blinkCurve, "The strength of the flash over its time").Require("blinkTime", blinkTime);
}

void BlinkOnHealthLost::OnCreate() {
    _renderers = MeshesBelow(object());
    // The tween runs evenly from 0 to 1, so the curve alone shapes the flash: with a blinkTime of
    // 0.2, the curve is read at 0.5 after 0.1 seconds.
    _tweener = Tweens::Value(*this, 0.0f, 1.0f, blinkTime, [this](float value) { Show(blinkCurve.Evaluate(value)); })
                   .WithEase(Ease::Linear)
                   .Kept()
                   .Pause();
}

void BlinkOnHealthLost::OnAnyDamageDealt(GameEntity* entity) {
    // There is no owner until an entity is bound. A hit during a flash starts it over instead of
    // adding a second one.
    if (_owner && _owner->id().value == entity->targetDefenderEntityId().value) _tweener.Restart();
}

// A robot dies in the middle of a flash, which must not show on the view's next use.
void BlinkOnHealthLost::OnDisable() {
    _tweener.Pause();
    Show(0);
}

void BlinkOnHealthLost::Show(float strength) {
    for (const Ref<Renderer>& renderer : _renderers) {
        if (renderer) renderer->material().SetFloat(MaterialProperty::additiveValue, strength);
    }
}

void BlinkRelay::Inject(Container& container) {
    container.Fill(_contexts);
    // The listener sits on an entity of its own, since it is meant for hits on all defenders and
    // not for one robot.
    _contexts->game.CreateEntity()->AddAnyDamageDealtListener(this);
}

void BlinkRelay::OnAnyDamageDealt(GameEntity* entity) {
    const GameEntity* defender = TargetDefenderOf(_contexts->game, *entity);
    // The defender may be gone or have no view by now; such a hit flashes nothing.
    if (!defender || !defender->hasView() || !defender->view().view) return;
    if (auto* blink = defender->view().view->FindInChildren<BlinkOnHealthLost>()) blink->OnAnyDamageDealt(entity);
}

void RobotDestructionTemplateView::Fields(FieldList& fields) {
    fields.Add("dissolveDelay", dissolveDelay)
        .Add("dissolveTime", dissolveTime)
        .Require("meshRoot", meshRoot)
        .Add("shadowRoot", shadowRoot, "Stand-ins that cast the shadow, which fades")
        .Add("isLowEnd", isLowEnd, "The meshes cast their own shadow, until they start to dissolve");
}

void RobotDestructionTemplateView::Inject(Container& container) { container.Fill(_objectPoolService); }

void RobotDestructionTemplateView::OnCreate() {
    _meshRenderers = MeshesBelow(meshRoot->object());
    if (shadowRoot && isLowEnd) shadowRoot->object().setActive(false);
    // On a low-end device this list stays empty, so the fading of shadows in Show has nothing to
    // do.
    if (shadowRoot && !isLowEnd) _shadowRenderers = MeshesBelow(shadowRoot->object());
    for (const Ref<Renderer>& shadow : _shadowRenderers) shadow->shadows = ShadowCasting::ShadowsOnly;

    // With a delay of 1 and a time of 2, the meshes stop casting shadows at 1, dissolve from 1 to
    // 3, and the object goes back to the pool at 3.
    _dissolveSequence =
        Tweens::Sequence(*this)
            .Insert(dissolveDelay, [this] { SetMeshesCastShadows(false); })
            .Insert(dissolveDelay, Tweens::Value(*this, 0.0f, 1.0f, dissolveTime, [this](float value) { Show(value); })
                                       .WithEase(Ease::Linear))
            .OnComplete([this] { _objectPoolService->Destroy(object()); })
            .Kept()
            .Pause();
}

void RobotDestructionTemplateView::Play() {
    _dissolveSequence.Restart();
    // The last use left the meshes dissolved and without shadows, and the sequence touches neither
    // before dissolveDelay has passed. Both are therefore reset by hand.
    SetMeshesCastShadows(isLowEnd);
    Show(0);
}

void RobotDestructionTemplateView::SetMeshesCastShadows(bool doCast) {
    for (const Ref<Renderer>& mesh : _meshRenderers) mesh->shadows = doCast ? ShadowCasting::On : ShadowCasting::Off;
}

void RobotDestructionTemplateView::Show(float dissolveAmount) {
    for (const Ref<Renderer>& mesh : _meshRenderers) {
        mesh->material().SetFloat(MaterialProperty::dissolveAmount, dissolveAmount);
    }
    for (const Ref<Renderer>& shadow : _shadowRenderers) {
        shadow->material().SetColor(MaterialProperty::color, Color().WithAlpha(1 - dissolveAmount));
    }
}

void OutlineRenderer::Fields(FieldList& fields) {
    fields.Add("outlineColor", _outlineColor).Add("outlineWidth", _outlineWidth);
}

void OutlineRenderer::OnCreate() {
    _renderer = object().FindInChildren<Renderer>();
    SetOutline(_outlineColor, _outlineWidth);
}

void OutlineRenderer::SetOutline(const Color& color, float width) {
    _outlineColor = color;
    _outlineWidth = width;
    // The values are stored before this check, so a call made ahead of OnCreate is not lost:
    // OnCreate applies whatever is stored by then.
    if (!_renderer) return;
    MaterialProperties properties;
    properties.SetColor(MaterialProperty::outlineColor, color);
    properties.SetFloat(MaterialProperty::outlineWidth, width);
    _renderer->ApplyProperties(properties);
}

}  // namespace Corvane
