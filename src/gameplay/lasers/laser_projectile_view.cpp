/*
 * Shows a laser beam and reports the player it touches. Callers set the fade and the two ends;
 * each update then casts a ray between the stored ends, once the fade is complete. The renderers
 * gathered on creation are used by both setters, so creation must come before the first enabling.
 */
#include "gameplay/lasers/laser_projectile_view.h"

#include "common/behaviours/component_cache.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/lines.h"
#include "engine/render/particle_system.h"
#include "game_core/balance/math_service.h"
#include "gameplay/weapons/weapon.h"

namespace Corvane {

void LaserProjectileView::Fields(FieldList& fields) {
    fields.Require("startParticles", startParticles).Require("endParticles", endParticles);
}

void LaserProjectileView::Inject(Container& container) { container.Fill(_contexts, _componentCache, _mathService); }

void LaserProjectileView::OnCreate() {
    _playerMask = LayerMask::Of({"Player"});
    object().ForEachInChildren<LineRenderer>([this](LineRenderer& line) { _lineRenderers.emplace_back(&line); });
    _startParticleSystem = &startParticles->object().GetInChildren<ParticleSystem>();
    endParticles->object().ForEachInChildren<ParticleSystem>(
        [this](ParticleSystem& particles) { _endParticleSystems.emplace_back(&particles); });
}

// Makes the beam transparent and shrinks it to a point, so that an object enabled again doesn't
// show its former beam. The zero fade also holds back hits.
void LaserProjectileView::OnEnable() {
    SetFadeIn(0);
    SetPosition(transform().position(), transform().position());
}

void LaserProjectileView::SetFadeIn(float value) {
    constexpr float strongestLine = 0.8f;
    constexpr float muzzleLead = 2.5f;

    _fadeValue = value;
    for (const Ref<LineRenderer>& line : _lineRenderers) {
        // The parts brighten at different rates. At a fade of 0.2 the lines and the end are at 0.2
        // and the muzzle at 0.5; the muzzle is full at 0.4, while the lines stop at 0.8.
        line->startColor.a = line->endColor.a = std::min(value, strongestLine);
    }
    _startParticleSystem->startColor = Color().WithAlpha(std::min(value * muzzleLead, 1.0f));
    for (const Ref<ParticleSystem>& particles : _endParticleSystems) particles->startColor = Color().WithAlpha(value);
}

void LaserProjectileView::SetPosition(const Vector3& aStartPosition, const Vector3& aEndPosition) {
    _startPosition = aStartPosition;
    _endPosition = aEndPosition;
    for (const Ref<LineRenderer>& line : _lineRenderers) {
        line->SetPoint(0, aStartPosition);
        line->SetPoint(1, aEndPosition);
    }
    startParticles->setPosition(aStartPosition);
    endParticles->setPosition(aEndPosition);
}

void LaserProjectileView::SetPosition(const Vector3& aStartPosition, float angle, float distance) {
    const Vector3 end = Flattened(aStartPosition + Yaw(angle) * Axis::forward * distance);
    // With nothing in the way, the beam keeps its full length.
    SetPosition(aStartPosition, _mathService->GetRaycastCollisionPoint(aStartPosition, end).value_or(end));
}

// Null when the object carries no entity reference, which OnUpdate takes as nothing to do.
GameEntity* LaserProjectileView::entity() const {
    const auto* reference = _componentCache->GetComponent<EntityReference>(object());
    return reference ? GetEntityWithId(_contexts->game, reference->entityId()) : nullptr;
}

void LaserProjectileView::OnUpdate() {
    // The beam ends on the very surface of whoever stands in it.
    constexpr float overreach = 0.1f;

    GameEntity* beam = hasFaded() ? entity() : nullptr;
    if (!beam) return;
    // A beam without an interval has not hit yet and may do so at once.
    const float wait = beam->hasCollisionInterval() ? beam->collisionInterval().value : 0;
    if (wait > 0) return;

    const Vector3 line = _endPosition - _startPosition;
    const std::optional<RayHit> hit =
        Physics::CastRay(_startPosition, line, glm::length(line) + overreach, _playerMask);
    const auto* victim = hit ? _componentCache->GetComponent<EntityReference>(hit->collider->object()) : nullptr;
    // A miss leaves the interval untouched, so a player who steps in later is reported on that
    // same update.
    if (!victim) return;
    // The wait is zero or negative here. Adding it carries over any time overshot, so that a late
    // update doesn't delay the hits after it.
    beam->ReplaceCollisionInterval(wait + beam->weapon().value->attacksPerSecond);
    // The hit becomes an entity of its own that holds both ids; no damage is dealt here.
    _contexts->game.CreateEntity()->AddProjectileCollision(beam->id().value, victim->entityId());
}

}  // namespace Corvane
