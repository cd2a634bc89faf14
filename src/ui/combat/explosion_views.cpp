/*
 * Shows a lobbed shot in three stages: a marker scaled to the range, an object lifted along the
 * flight curve, and an effect with a sound at the blast. The height controller polls the shot's
 * progress at each update, while the two explosion views listen for explosions of any entity.
 * ExplosionsPlayer borrows its effects from the pool and gives each back once its life time has
 * passed.
 */
#include "ui/combat/explosion_views.h"

#include "common/pools/object_pool_service.h"
#include "common/sound/sound_player.h"
#include "engine/assets/fields.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/time.h"
#include "game_core/state/game_state.h"

namespace Corvane {

void ArtilleryAttackIndicatorView::Link(GameEntity* entity) {
    // A range of 3 gives a scale of 3 on each axis. Without a range the marker keeps the scale it
    // has.
    if (entity->hasRange()) transform().setLocalScale(Vector3(entity->range().value));
}

void GrenadeViewHeightController::Fields(FieldList& fields) {
    fields.Add("minHeight", minHeight)
        .Add("maxHeight", maxHeight)
        .Require("flightCurve", flightCurve, "From the least height, 0, to the greatest, 1, over the flight");
}

void GrenadeViewHeightController::Inject(Container& container) { container.Fill(_contexts); }

void GrenadeViewHeightController::OnCreate() { _entityReference = object().FindInParents<EntityReference>(); }

void GrenadeViewHeightController::OnUpdate() {
    // Looked up by id at each update, since the shot may be gone before its view. The object then
    // stays at its last height.
    const GameEntity* shot = GetEntityWithId(_contexts->game, _entityReference->entityId());
    if (shot && shot->hasTargetPositionProgress()) ShowAt(shot->targetPositionProgress().value);
}

void GrenadeViewHeightController::ShowAt(float progress) {
    // With heights 1 and 5, a curve value of 0.5 gives 3. The whole local position is overwritten,
    // so the object stays on its parent's vertical axis and any sideways offset is lost.
    transform().setLocalPosition(Axis::up * Lerp(minHeight, maxHeight, flightCurve.Evaluate(progress)));
}

void ExplosionsPlayer::Fields(FieldList& fields) {
    fields.Require("explosionTemplate", explosionTemplate).Add("explosionLifeTime", explosionLifeTime);
}

void ExplosionsPlayer::Inject(Container& container) { container.Fill(_contexts, _objectPoolService); }

// The listener sits on an entity made for it, as it hears of explosions on any entity rather than
// on one.
void ExplosionsPlayer::OnCreate() { _contexts->game.CreateEntity()->AddAnyExplosionListener(this); }

void ExplosionsPlayer::OnAnyExplosion(GameEntity* entity) {
    constexpr float height = 0.1f;
    const Vector3 place = Flattened(entity->position().value) + Axis::up * height;
    _shown.push_back({&_objectPoolService->Create(*explosionTemplate, place, {}), Time::time()});
}

void ExplosionsPlayer::OnUpdate() {
    // New effects go to the back and all share one life time, so the loop can stop at the first
    // that is still due. With a life time of 1 and starts at 2.0 and 2.5, time 3.2 removes the
    // first, aged 1.2, and keeps the second, aged 0.7.
    while (!_shown.empty() && Time::time() - _shown.front().startTime > explosionLifeTime) {
        // The effect may have been destroyed elsewhere. Its entry is dropped all the same, or it
        // would block those behind it.
        if (_shown.front().effect) _objectPoolService->Destroy(*_shown.front().effect);
        _shown.erase(_shown.begin());
    }
}

void ExplosionsSoundView::Fields(FieldList& fields) { fields.Require("sound", sound); }

void ExplosionsSoundView::Inject(Container& container) {
    container.Fill(_contexts);
    _soundPlayer = &container.Resolve<SoundPlayer>("Ingame");
}

void ExplosionsSoundView::OnCreate() { _contexts->game.CreateEntity()->AddAnyExplosionListener(this); }

void ExplosionsSoundView::OnAnyExplosion(GameEntity* /*entity*/) {
    // The subscription lasts beyond play, so the state is checked at each explosion.
    if (IsInGameplay(_contexts->game)) _soundPlayer->PlayClip(sound, true);
}

}  // namespace Corvane
