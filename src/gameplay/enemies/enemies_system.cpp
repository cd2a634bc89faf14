/*
 * Drives the life of a wave's enemies through reactive systems that speak to each other by
 * components. A spawn request sends out the carriers, they leave indicators, and an indicator
 * flagged with Destroy is turned into an enemy and listed in the current wave's SpawnedEnemies. A
 * Killed flag then raises the wave's count, takes the enemy off that list and marks it for
 * destruction. Apart from this chain, one system sends idle enemies to the player, and another
 * empties the room on entering PreGameplay.
 */
#include "gameplay/enemies/enemies_system.h"

#include "engine/core/time.h"
#include "game_core/loop/group_system.h"
#include "game_core/movement/speed_systems.h"
#include "game_core/state/game_state.h"
#include "gameplay/enemies/carrier_systems.h"
#include "gameplay/enemies/enemy.h"
#include "gameplay/stages/stage_info.h"

namespace Corvane {
namespace {

class SpawnFirstWaveEnemiesSystem final : public EnterGameStateSystem {
public:
    explicit SpawnFirstWaveEnemiesSystem(Contexts& contexts) : EnterGameStateSystem(contexts, GameState::Gameplay) {}

private:
    void OnEnter(GameState /*previous*/) override { _contexts.game.CreateEntity()->setSpawnWaveRequest(true); }
};

class SpawnWaveEnemiesSystem final : public GameReactiveSystem {
public:
    explicit SpawnWaveEnemiesSystem(Contexts& contexts)
        : GameReactiveSystem(contexts, GameMatcher::AllOf(GameMatcher::Wave, GameMatcher::EnemiesToSpawn)) {}

private:
    // A wave composed before gameplay is left to SpawnFirstWaveEnemiesSystem. Should both ask for
    // the same wave, the request handler still releases it once.
    bool Filter(GameEntity* entity) const override {
        return entity->isWave() && entity->hasEnemiesToSpawn() && IsInGameplay(_contexts.game);
    }

    void Execute(std::span<GameEntity* const> /*waves*/) override {
        _contexts.game.CreateEntity()->setSpawnWaveRequest(true);
    }
};

// A later change of BaseSpeed also resets the current speed, whatever other systems had made of
// it.
class SetEnemiesSpeedSystem final : public GameReactiveSystem {
public:
    explicit SetEnemiesSpeedSystem(Contexts& contexts) : GameReactiveSystem(contexts, GameMatcher::BaseSpeed) {}

private:
    bool Filter(GameEntity* entity) const override { return entity->isEnemy() && entity->hasBaseSpeed(); }

    void Execute(std::span<GameEntity* const> enemies) override {
        for (GameEntity* enemy : enemies) {
            enemy->ReplaceMaxSpeed(enemy->baseSpeed().value);
            enemy->ReplaceSpeed(enemy->baseSpeed().value);
        }
    }
};

/// Runs with the enemies that have been killed since the last tick.
class KilledEnemiesSystem : public GameReactiveSystem {
public:
    explicit KilledEnemiesSystem(Contexts& contexts)
        : GameReactiveSystem(contexts, GameMatcher::AllOf(GameMatcher::Enemy, GameMatcher::Killed)) {}

private:
    bool Filter(GameEntity* entity) const override { return entity->isEnemy() && entity->isKilled(); }
};

class IncreaseEnemiesKilledSystem final : public KilledEnemiesSystem {
    using KilledEnemiesSystem::KilledEnemiesSystem;

    void Execute(std::span<GameEntity* const> enemies) override {
        GameEntity* wave = CurrentWave(_contexts.game);
        if (!wave) return;
        // The component appears with the first kill. With 3 counted and 2 more killed since the
        // last tick, the count becomes 5. Kills without a current wave are not counted.
        const int before = wave->hasEnemiesKilled() ? wave->enemiesKilled().value : 0;
        wave->ReplaceEnemiesKilled(before + static_cast<int>(enemies.size()));
    }
};

class DestroyPawnsOnPreGameplaySystem final : public EnterGameStateSystem {
public:
    explicit DestroyPawnsOnPreGameplaySystem(Contexts& contexts)
        : EnterGameStateSystem(contexts, GameState::PreGameplay),
          _pawns(contexts.game.GetGroup(GameMatcher::AnyOf(GameMatcher::Turret, GameMatcher::Enemy))),
          _indicators(contexts.game.GetGroup(GameMatcher::SpawnIndicator)),
          _carriers(contexts.game.GetGroup(GameMatcher::UFO)) {}

private:
    // Pawns and indicators are flagged, while carriers are destroyed at once together with their
    // tweens, so none of them lands and drops another enemy.
    void OnEnter(GameState /*previous*/) override {
        for (GameEntity* pawn : _pawns) pawn->setDestroy(true);
        for (GameEntity* indicator : _indicators) {
            // Without the flag, its end brings no enemy.
            indicator->setSpawnIndicator(false);
            indicator->setDestroy(true);
        }
        for (GameEntity* carrier : _carriers) RemoveCarrier(*carrier);
    }

    GameGroup& _pawns;
    GameGroup& _indicators;
    GameGroup& _carriers;
};

class DestroyKilledPawnsSystem final : public GameReactiveSystem {
public:
    explicit DestroyKilledPawnsSystem(Contexts& contexts) : GameReactiveSystem(contexts, GameMatcher::Killed) {}

private:
    // Killed alone is not enough: an entity that is neither an enemy nor a turret is left for
    // others to handle.
    bool Filter(GameEntity* entity) const override {
        return entity->isKilled() && (entity->isEnemy() || entity->isTurret());
    }

    void Execute(std::span<GameEntity* const> pawns) override {
        for (GameEntity* pawn : pawns) pawn->setDestroy(true);
    }
};

class ForceEnemyToGoToPlayerSystem final : public GroupSystem {
public:
    explicit ForceEnemyToGoToPlayerSystem(Contexts& contexts) : GroupSystem(contexts, GameMatcher::Enemy) {}

    void Inject(Container& container) override { container.Fill(_enemiesConfig); }

    // One enemy on its way is enough to leave them all alone. If there is none, the whole group is
    // sent to where the player stands at this moment.
    void Execute() override {
        GameContext& game = _contexts.game;
        if (!_enemiesConfig->forceAggroWhenNoEnemyHasTarget || !IsCheckDue()) return;
        // Stored before the enemies are looked at, so the interval runs from the last check, even
        // one that sent nobody.
        game.ReplaceLastEnemiesTargetCheckTime(Time::time());
        for (const GameEntity* enemy : _group) {
            if (IsOnItsWay(*enemy)) return;
        }
        for (GameEntity* enemy : _group) {
            enemy->ReplaceDestination(game.playerEntity()->position().value);
            // An enemy that stopped at speed 0 needs its speed back along with the destination, or
            // the next check would take it for idle again.
            if (enemy->hasBaseSpeed()) enemy->ReplaceSpeed(WalkingSpeedOf(*enemy));
        }
    }

private:
    // Nothing ever removes a Destination, so that of an enemy which stands about without a target does not count.
    static bool IsOnItsWay(const GameEntity& enemy) {
        if (!enemy.hasDestination()) return false;
        // A missing Path is not a path that has run out; without one, only a speed of 0 means a
        // stop. A stopped enemy with a target or a laser attack still counts as busy, so standing
        // still to fight does not set off the forced march.
        const bool hasPathRunOut = enemy.hasPath() && enemy.path().path.empty();
        const bool hasStopped = hasPathRunOut || (enemy.hasSpeed() && enemy.speed().value == 0);
        return !hasStopped || enemy.hasTargetDefenderEntityId() || enemy.hasLaserAttack();
    }

    // Without a stored time the check is due at once. With a stored time of 10 and an interval of
    // 5, it is not yet due at 15, but it is at 15.1.
    bool IsCheckDue() const {
        const GameContext& game = _contexts.game;
        return !game.hasLastEnemiesTargetCheckTime() ||
               Time::time() > game.lastEnemiesTargetCheckTime().value + _enemiesConfig->checkEnemiesTargetInterval;
    }

    EnemiesConfig* _enemiesConfig = nullptr;
};

class RemoveEnemyFromSpawnedListSystem final : public KilledEnemiesSystem {
public:
    explicit RemoveEnemyFromSpawnedListSystem(Contexts& contexts)
        : KilledEnemiesSystem(contexts),
          _waves(contexts.game.GetGroup(GameMatcher::AllOf(GameMatcher::Wave, GameMatcher::SpawnedEnemies))) {}

private:
    void Execute(std::span<GameEntity* const> /*enemies*/) override {
        // Goes through the lists of all waves, not just the current one, so enemies left over from
        // an earlier wave are removed too. References whose entity is gone are dropped on the same
        // pass.
        for (GameEntity* wave : _waves) {
            std::erase_if(wave->spawnedEnemies().value,
                          [](const EntityRef& enemy) { return !enemy || enemy->isKilled(); });
            wave->NotifySpawnedEnemiesChanged();
        }
    }

    GameGroup& _waves;
};

class SpawnEnemySystem final : public GameReactiveSystem {
public:
    explicit SpawnEnemySystem(Contexts& contexts)
        : GameReactiveSystem(contexts, GameMatcher::AllOf(GameMatcher::SpawnIndicator, GameMatcher::Destroy)) {}

    void Inject(Container& container) override { container.Fill(_enemiesConfig); }

private:
    bool Filter(GameEntity* entity) const override { return entity->isSpawnIndicator() && entity->isDestroy(); }

    void Execute(std::span<GameEntity* const> indicators) override {
        GameEntity* wave = CurrentWave(_contexts.game);
        if (!wave) return;
        if (!wave->hasSpawnedEnemies()) wave->AddSpawnedEnemies({});
        // The indicator still has its components at this point, and they hold all that the new
        // enemy needs. The list is filled in place, so the change is announced once, after the
        // loop.
        for (const GameEntity* indicator : indicators) {
            GameEntity* enemy = indicator->enemyToSpawn().value->Spawn(_contexts, indicator->difficulty().value,
                                                                       *_enemiesConfig, indicator->position().value);
            wave->spawnedEnemies().value.push_back(enemy);
        }
        wave->NotifySpawnedEnemiesChanged();
    }

    EnemiesConfig* _enemiesConfig = nullptr;
};

}  // namespace

// The systems that make spawn requests stand before the one that serves them, and the kill count
// comes before the systems that flag and unlist the dead. Keep this order when adding a system to
// the chain.
EnemiesSystem::EnemiesSystem(Contexts& contexts) {
    Add<SpawnFirstWaveEnemiesSystem>(contexts);
    Add<SpawnWaveEnemiesSystem>(contexts);
    Add<SetEnemiesSpeedSystem>(contexts);
    Add<IncreaseEnemiesKilledSystem>(contexts);
    Add<DestroyPawnsOnPreGameplaySystem>(contexts);
    Add<DestroyKilledPawnsSystem>(contexts);
    Add<ForceEnemyToGoToPlayerSystem>(contexts);
    Add<RemoveEnemyFromSpawnedListSystem>(contexts);
    Add<HandleSpawnWaveRequestSystem>(contexts);
    Add<EndUFOMovementSystem>(contexts);
    Add<SpawnEnemySystem>(contexts);
}

}  // namespace Corvane
