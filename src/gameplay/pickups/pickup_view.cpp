/*
 * Plays the motion of a dropped orb with tweens that are built once, kept paused and restarted
 * with new values. Animate starts two motions side by side: the child's hop, which leads into a
 * fall, and the entity's way to a landing point. A separate blink fades the material until the
 * next Animate rewinds it.
 */
#include "gameplay/pickups/pickup_view.h"

#include "engine/assets/fields.h"
#include "engine/render/renderer.h"
#include "engine/tween/tweens.h"
#include "gameplay/ai/ai_service.h"

namespace Corvane {

void PickupView::Fields(FieldList& fields) { fields.Require("meshRenderer", meshRenderer); }

void PickupView::Inject(Container& container) { container.Fill(_aiService); }

void PickupView::OnCreate() {
    Transform& body = object().child(0).transform();
    _jump = Tweens::MoveLocalY(body, 2, 0.3f).WithEase(Ease::OutSine).Kept().Pause();
    _fall = Tweens::MoveLocalY(body, 0.5f, 0.6f).WithEase(Ease::OutBack).Kept().Pause();
    _jump.OnComplete([this] { _fall.RestartToward(0.5f); });

    _blink = Tweens::Value(*this, 1.0f, 0.0f, 0.2f, [this](float alpha) { SetAlpha(alpha); });
    _blink.WithEase(Ease::InOutSine).WithLoops(Tween::forever, Loop::BackAndForth).Kept().Pause();

    _move = Tweens::Value(*this, Vector3(), Vector3(), 0.9f, [this](const Vector3& position) { MoveOrb(position); });
    _move.WithEase(Ease::OutSine).Kept().Pause();
}

void PickupView::Animate() {
    _blink.Rewind();
    SetAlpha(1);

    // The game's own chance, not an effect's: the hop carries the orb entity, and where and when it lands is part of
    // the run.
    const float strength = Random::Value();
    _fall.Pause();
    // Strength, from 0 to 1, scales the whole hop: 0.5 gives a height of 2 in 0.25 and a crossing
    // time of 0.85.
    _jump.ChangeEnd(1.5f + strength).ChangeDuration(0.2f + 0.1f * strength).Restart();

    const Vector3 start = _orb->position().value;
    _move.ChangeStart(start).ChangeEnd(FindLandingPoint(start)).ChangeDuration(0.8f + 0.1f * strength).Restart();
}

// Tries one random point for each radius, widest first, and takes the first in open view of the
// start. If all four are obstructed, the orb lands where it began.
Vector3 PickupView::FindLandingPoint(const Vector3& start) const {
    // The local stream takes one draw from the shared generator, however many radii are tried.
    RandomStream random(Random::NextBits());
    for (const float radius : {2.0f, 1.5f, 1.0f, 0.5f}) {
        const Vector3 point = start + Flattened(random.InsideUnitSphere()) * radius;
        if (!_aiService->IsViewObstructed(start, point)) return point;
    }
    return start;
}

// Once the orb is gone or is being pulled to a target, the tween stops, or two movers would write
// the same position.
void PickupView::MoveOrb(const Vector3& position) {
    if (_orb && !_orb->hasMoveToTargetEntityInTime()) {
        _orb->ReplacePosition(position);
    } else {
        _move.Pause();
    }
}

void PickupView::SetAlpha(float alpha) {
    meshRenderer->material().SetColor(MaterialProperty::color, Color().WithAlpha(alpha));
}

}  // namespace Corvane
