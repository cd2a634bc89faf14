/*
 * Flies a wave's enemies into the room. A spawn request creates the carriers, once per wave; when
 * a carrier has its Transform, Execute starts its first leg, and from then on each Arrive starts
 * the next one. A landing takes one enemy, if one is left, from the front of the wave's
 * EnemiesToSpawn, so that list is both the queue which the carriers share and the sign that the
 * work is done.
 */
#include "gameplay/enemies/carrier_systems.h"

#include "common/logging/cvn_logger.h"
#include "engine/core/time.h"
#include "engine/tween/tweens.h"
#include "gameplay/enemies/enemy.h"
#include "gameplay/stages/stage_info.h"
#include "gameplay/stages/stages_config.h"

namespace Corvane {
namespace {

constexpr float flightHeight = 5;
constexpr float indicatorLifeTime = 0.6f;

Vector3 Above(const Vector3& point) { return {point.x, flightHeight, point.z}; }

// Draws without putting back, so the carriers do not share a stop until the list has run out and
// is filled again. With 4 distinct points, the fifth draw is the first that can repeat one.
Vector3 TakeFreePoint(std::vector<Vector3>& freePoints, const GameContext& game) {
    if (freePoints.empty()) freePoints = game.enemySpawnPoints().value;
    const auto drawn = freePoints.begin() + Random::IndexIn(freePoints);
    const Vector3 point = *drawn;
    freePoints.erase(drawn);
    return point;
}

// The indexes depend on the order of the children in the carrier's template.
void ShowDropEffect(const SceneObject& carrierView, bool isShown) {
    carrierView.child(2).setActive(isShown);
    carrierView.child(1).child(0).setActive(isShown);
}

}  // namespace

HandleSpawnWaveRequestSystem::HandleSpawnWaveRequestSystem(Contexts& contexts)
    : GameReactiveSystem(contexts, GameMatcher::SpawnWaveRequest) {
    _freePoints->reserve(100);
}

void HandleSpawnWaveRequestSystem::Inject(Container& container) { container.Fill(_enemiesConfig); }

void HandleSpawnWaveRequestSystem::Execute(std::span<GameEntity* const> /*requests*/) {
    GameEntity* wave = CurrentWave(_contexts.game);
    // Several requests can come for one wave, so the wave is remembered. That happens only once
    // spawn points exist, so a request that comes before them does not use up the wave.
    if (!wave || _releasedWave == wave || !_contexts.game.hasEnemySpawnPoints()) return;
    _releasedWave = wave;

    const auto enemyCount = static_cast<int>(wave->enemiesToSpawn().value.size());
    if (enemyCount == 0) {
        CvnLogger::LogError("No enemies to spawn!");
        return wave->setCompleted(true);
    }
    *_freePoints = _contexts.game.enemySpawnPoints().value;
    // A carrier without an enemy would have nothing to drop: with a ufoCount of 3 and 2 enemies, 2
    // are made.
    for (int i = 0; i < std::min(_enemiesConfig->ufoCount, enemyCount); ++i) CreateCarrier(*wave);
}

void HandleSpawnWaveRequestSystem::CreateCarrier(const GameEntity& wave) {
    GameEntity* carrier = _contexts.game.CreateEntity();
    carrier->setUFO(true);
    carrier->AddOwnerEntityId(wave.id().value);
    carrier->AddUFONextPoint(TakeFreePoint(*_freePoints, _contexts.game));
    carrier->AddUFOSpawnData(_freePoints);
    carrier->AddPosition(Random::Pick(_enemiesConfig->ufoSpawnPoints));
    carrier->AddRotation(0);
    carrier->setDoNotPoolView(true);
    carrier->AddLoadViewRequest(_enemiesConfig->ufoIndicator);
}

void EndUFOMovementSystem::Inject(Container& container) { container.Fill(_enemiesConfig, _stagesConfig); }

void EndUFOMovementSystem::Execute(std::span<GameEntity* const> carriers) {
    for (GameEntity* carrier : carriers) Fly(*carrier, Above(carrier->uFONextPoint().value), 0.4f, 0.3f);
}

// With an enemySpawnDelay of 2, a duration of 0.4 becomes 0.8 and a longest wait of 0.3 becomes
// 0.6. The callback tests its EntityRef, because the carrier may be gone before the leg ends.
Tween EndUFOMovementSystem::Fly(GameEntity& carrier, const Vector3& target, float duration, float longestWait) {
    const float unit = _enemiesConfig->enemySpawnDelay;
    return Tweens::Move(*carrier.transform().instance, target, duration * unit)
        .WithDelay(Random::Range(0.0f, longestWait) * unit)
        .WithEase(Ease::InOutSine)
        .OwnedBy(*this)
        .OnComplete([this, flying = EntityRef(&carrier)] {
            if (flying) Arrive(*flying.get());
        });
}

void EndUFOMovementSystem::Arrive(GameEntity& carrier) {
    GameEntity* wave = GetEntityWithId(_contexts.game, carrier.ownerEntityId().value);
    // The queue is empty in two cases: this carrier has reached its despawn point, or another one
    // dropped the last enemy while it was under way.
    if (!wave || wave->enemiesToSpawn().value.empty()) return RemoveCarrier(carrier);

    const SceneObject& view = *carrier.view().view;
    ShowDropEffect(view, true);
    DropNextEnemy(*wave, carrier.uFONextPoint().value);

    // Checked again after the drop, so the carrier that placed the last enemy heads for a despawn
    // point instead of another stop.
    if (wave->enemiesToSpawn().value.empty()) {
        carrier.RemoveUFOSpawnData();
        carrier.ReplaceUFONextPoint(Random::Pick(_enemiesConfig->ufoDespawnPoints));
    } else {
        carrier.ReplaceUFONextPoint(Above(TakeFreePoint(*carrier.uFOSpawnData().spawnPoints, _contexts.game)));
    }
    Fly(carrier, carrier.uFONextPoint().value, 0.3f, 0.4f).OnStart([&view] { ShowDropEffect(view, false); });
}

void EndUFOMovementSystem::DropNextEnemy(GameEntity& wave, const Vector3& point) const {
    const GameEntity& stage = *_contexts.game.stageInfoEntity();
    std::vector<Enemy*>& waiting = wave.enemiesToSpawn().value;

    GameEntity* indicator = _contexts.game.CreateEntity();
    indicator->setSpawnIndicator(true);
    indicator->AddCreationTime(Time::time());
    indicator->AddLifeDurationLimit(indicatorLifeTime);
    indicator->AddPosition(Flattened(point));
    indicator->AddEnemyToSpawn(waiting.front());
    // The difficulty is fixed at the drop, although SpawnEnemySystem creates the enemy later, when
    // the indicator is flagged for destruction.
    indicator->AddDifficulty(_stagesConfig->GetRoomDifficulty(stage.level().value, CurrentRoomNumber(stage)));
    indicator->AddLoadViewRequest(_enemiesConfig->spawnIndicator);
    waiting.erase(waiting.begin());
}

void RemoveCarrier(GameEntity& carrier) {
    // Its view is not one to pool again.
    if (SceneObject* view = carrier.hasView() ? carrier.view().view.get() : nullptr) {
        // The tweens end first, as they move the transform of the view that is destroyed next.
        Tweens::KillAll(view->transform());
        view->Destroy();
    }
    carrier.Destroy();
}

}  // namespace Corvane
