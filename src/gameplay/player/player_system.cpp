/*
 * Creates the player's entity from the save and the config, then steers it through the game. State
 * changes revive it, a loaded map moves it to the spawn point, and its death fails the stage.
 * Joystick input is split into a direction and a speed, and attack input becomes the attack
 * command. Nearly everything here reaches the player through playerEntity(), so the entity must
 * exist before the other systems run. A separate system picks targets for the whole player team.
 */
#include "gameplay/player/player_system.h"

#include <limits>

#include "common/storage/storage_service.h"
#include "game_core/movement/movement_math.h"
#include "game_core/state/game_state.h"
#include "gameplay/ai/ai_service.h"
#include "gameplay/player/input_config.h"
#include "gameplay/player/player_config.h"
#include "gameplay/saving/player_equipment_system.h"
#include "gameplay/saving/save_keys.h"
#include "gameplay/weapons/attacker.h"

namespace Corvane {
namespace {

class CreatePlayerSystem final : public InitializeSystem {
public:
    explicit CreatePlayerSystem(Contexts& contexts) : _contexts(contexts) {}

    void Inject(Container& container) override { container.Fill(_storageService, _config, _inputConfig); }

    // The zero position is only a placeholder until a map is loaded and the spawn point is known.
    // Neither health nor maximum speed is set here, so the code below checks for the maximum of
    // each before using it.
    void Initialize() override {
        GameEntity* player = _contexts.game.CreateEntity();
        player->setPlayer(true);
        // A save without a level starts at 1.
        player->AddLevel(CheckedLevel(_storageService->GetInt(SaveKeys::playerLevel, 1), SaveKeys::playerLevel));
        player->AddExperience(_storageService->GetInt(SaveKeys::playerExperience));
        player->AddCoins(_storageService->GetInt(SaveKeys::playerCoins));

        player->AddPosition({});
        player->AddRotation(startRotation);
        player->AddMovementDirection({});
        player->AddSpeed(0);
        player->AddLoadViewRequest(_config->playerTemplate);
        player->setIsRigidbodyDependent(true);

        player->AddTeam(_config->playerTeam);
        player->setPlayerTeam(true);
        // Without an attack button the command is on from the start, and a target in range decides
        // when to attack. With the button both flags start off, and SetPlayerAttackCommandSystem
        // sets the command.
        player->setAttackCommand(!_inputConfig->useButtonToAttack);
        player->setNeedsTargetDefenderInRangeToAttack(!_inputConfig->useButtonToAttack);
        player->setAimAhead(true);
        player->setKeepLookingForTargetDefender(true);
        player->AddAggroDistance(_config->aggroDistance);

        if (_config->playerDestructionSound) player->AddDestructionSound(_config->playerDestructionSound);
        player->AddDamageSound(_config->playerDamageSounds);
    }

private:
    static constexpr float startRotation = 45;

    Contexts& _contexts;
    IStorageService* _storageService = nullptr;
    PlayerConfig* _config = nullptr;
    InputConfig* _inputConfig = nullptr;
};

// Health is filled before the killed mark goes, so code that reacts to the mark's removal finds a
// robot with full health. Without a maximum the health is left as it is, but the mark is still
// cleared.
void Revive(GameEntity& player) {
    if (player.hasMaxHealth()) player.ReplaceHealth(player.maxHealth().value);
    // What is left of a burn would eat into the next run's health.
    if (player.hasBurningDamage()) player.RemoveBurningDamage();
    player.setKilled(false);
}

class ResetPlayerOnPreGameplaySystem final : public EnterGameStateSystem {
public:
    explicit ResetPlayerOnPreGameplaySystem(Contexts& contexts)
        : EnterGameStateSystem(contexts, GameState::PreGameplay) {}

private:
    void OnEnter(GameState /*previous*/) override { Revive(*_contexts.game.playerEntity()); }
};

class ResetPlayerHealthSystem final : public EnterStageStateSystem {
public:
    explicit ResetPlayerHealthSystem(Contexts& contexts) : EnterStageStateSystem(contexts, StageState::GoingOn) {}

private:
    // Runs whenever the stage state becomes GoingOn, so a player killed in a failed stage is alive
    // again if that stage goes on.
    void OnEnter() override { Revive(*_contexts.game.playerEntity()); }
};

class MovePlayerToSpawnPointSystem final : public GameReactiveSystem {
public:
    explicit MovePlayerToSpawnPointSystem(Contexts& contexts)
        : GameReactiveSystem(contexts, GameMatcher::LoadedMapName) {}

private:
    bool Filter(GameEntity* entity) const override {
        // Without a spawn point the event is dropped, and the player keeps its old position.
        return entity->hasLoadedMapName() && _contexts.game.hasPlayerSpawnPoint();
    }

    void Execute(std::span<GameEntity* const> /*entities*/) override {
        GameEntity* player = _contexts.game.playerEntity();
        const Vector3 spawnPoint = _contexts.game.playerSpawnPoint().value;
        player->ReplacePosition(spawnPoint);
        // Marks the change of position as a jump rather than a walk, as is done after a fall into
        // a pit.
        player->setWasForceMoved(true);

        // A fall that began in the last room must not take the robot back there.
        player->ReplaceLastSafePosition(spawnPoint);
        // Both parts of the fall are cleared together. FinishFallingInPitSystem needs both to act,
        // so it can no longer move the player after this.
        player->setFallingInPit(false);
        if (player->hasStartedFallingTime()) player->RemoveStartedFallingTime();
    }
};

class EndGameOnPlayerKilledSystem final : public GameReactiveSystem {
public:
    explicit EndGameOnPlayerKilledSystem(Contexts& contexts)
        : GameReactiveSystem(contexts, GameMatcher::AllOf(GameMatcher::Player, GameMatcher::Killed)) {}

private:
    bool Filter(GameEntity* entity) const override { return entity->isPlayer() && entity->isKilled(); }

    void Execute(std::span<GameEntity* const> /*entities*/) override {
        // Outside a stage there is no stage entity, and the death then changes no state.
        if (GameEntity* stage = _contexts.game.stageInfoEntity()) stage->ReplaceStageState(StageState::Failed);
    }
};

/// Runs when the joystick has moved.
class JoystickSystem : public InputReactiveSystem {
public:
    explicit JoystickSystem(Contexts& contexts) : InputReactiveSystem(contexts, InputMatcher::JoystickInput) {}

protected:
    // Direction and speed are set by separate subclasses, each reacting to the same input. The
    // tilt carries both: where it points and how far the stick is pushed.
    virtual void Steer(GameEntity& player, Vector2 tilt) const = 0;

private:
    bool Filter(InputEntity* entity) const override { return entity->hasJoystickInput(); }

    void Execute(std::span<InputEntity* const> entities) override {
        // Only the first entity of the batch is read. The batch has at least one entity when
        // Execute runs, and the code relies on that.
        Steer(*_contexts.game.playerEntity(), entities.front()->joystickInput().value);
    }
};

class SetPlayerDirectionSystem final : public JoystickSystem {
    using JoystickSystem::JoystickSystem;

    void Steer(GameEntity& player, Vector2 tilt) const override {
        // Normalizing drops the strength of the tilt, which SetPlayerSpeedSystem turns into speed
        // by itself.
        player.ReplaceMovementDirection(ToGameVector3(Normalized(tilt)));
    }
};

class SetPlayerSpeedSystem final : public JoystickSystem {
public:
    using JoystickSystem::JoystickSystem;

    void Inject(Container& container) override { container.Fill(_config, _inputConfig); }

private:
    void Steer(GameEntity& player, Vector2 tilt) const override {
        // Until a maximum speed is known, the player stands still.
        player.ReplaceSpeed(player.hasMaxSpeed() ? ShareOfMaxSpeed(glm::length(tilt)) * player.maxSpeed().value : 0);
    }

    // Returns a share from 0 to 1. If the curve gives 0.4 and inputMagnitudeForMaxSpeed is 0.8,
    // the share is 0.5, and a maximum speed of 6 becomes 3. A curve value of 0.8 or more gives
    // full speed.
    float ShareOfMaxSpeed(float tilt) const {
        // The comparison with epsilon treats a stick at rest as no input, so constant speed does
        // not keep the player moving.
        if (_config->constantSpeed) return tilt < std::numeric_limits<float>::epsilon() ? 0 : 1;
        return Clamp01(_inputConfig->inputToSpeed.Evaluate(tilt) / _inputConfig->inputMagnitudeForMaxSpeed);
    }

    PlayerConfig* _config = nullptr;
    InputConfig* _inputConfig = nullptr;
};

class SetPlayerAttackCommandSystem final : public InputReactiveSystem {
public:
    explicit SetPlayerAttackCommandSystem(Contexts& contexts)
        : InputReactiveSystem(contexts, InputMatcher::AttackInput.AddedOrRemoved()) {}

private:
    bool Filter(InputEntity* entity) const override { return entity->hasAttackInput(); }

    void Execute(std::span<InputEntity* const> entities) override {
        // The value is copied whether it is true or false, so releasing the button takes back the
        // command that pressing it gave.
        _contexts.game.playerEntity()->setAttackCommand(entities.front()->attackInput().value);
    }
};

}  // namespace

PlayerSystem::PlayerSystem(Contexts& contexts) {
    // The player is created by the first system added, because those after it use playerEntity()
    // without a null check.
    Add<CreatePlayerSystem>(contexts);
    Add<PlayerEquipmentSystem>(contexts);
    Add<ResetPlayerOnPreGameplaySystem>(contexts);
    Add<ResetPlayerHealthSystem>(contexts);
    Add<MovePlayerToSpawnPointSystem>(contexts);
    Add<EndGameOnPlayerKilledSystem>(contexts);
    Add<SetPlayerDirectionSystem>(contexts);
    Add<SetPlayerSpeedSystem>(contexts);
    Add<SetPlayerAttackCommandSystem>(contexts);
}

// The weapon is part of the matcher because FindClosest reads its range without checking that
// there is one.
PlayerTeamTargetClosestEnemy::PlayerTeamTargetClosestEnemy(Contexts& contexts)
    : GroupSystem(contexts,
                  GameMatcher::AllOf(GameMatcher::PlayerTeam, GameMatcher::EquippedWeapon, GameMatcher::Position)),
      _enemies(contexts.game.GetGroup(GameMatcher::AllOf(GameMatcher::Enemy, GameMatcher::Position))) {}

void PlayerTeamTargetClosestEnemy::Inject(Container& container) { container.Fill(_aiService); }

void PlayerTeamTargetClosestEnemy::Execute() {
    for (GameEntity* seeker : _group) {
        const GameEntity* closest = FindClosest(*seeker);
        // With no enemy in reach and in view, the seeker keeps its old target instead of losing
        // it.
        if (!closest) continue;
        // The component is replaced only when the target changes, so code that reacts to it is not
        // set off on every run.
        if (!seeker->hasTargetDefenderEntityId() || seeker->targetDefenderEntityId().value != closest->id().value) {
            seeker->ReplaceTargetDefenderEntityId(closest->id().value);
        }
    }
}

// Keeps the nearest enemy found so far that is within weapon range and in open view. With a range
// of 8 and enemies at 9, 6 and 4, the last one behind a wall, it returns the one at 6. Null means
// that no enemy qualifies.
const GameEntity* PlayerTeamTargetClosestEnemy::FindClosest(const GameEntity& seeker) const {
    constexpr float farAway = 9999;
    const Vector3 position = seeker.position().value;
    const float range = EquippedWeaponOf(seeker).range;
    const GameEntity* closest = nullptr;
    float closestDistance = farAway;
    for (const GameEntity* enemy : _enemies) {
        const float distance = glm::distance(position, enemy->position().value);
        // An enemy exactly at the range still counts, and of two at the same distance the first
        // one found wins. The starting value of 9999 also caps the search for weapons with a
        // longer range.
        if (distance > range || distance >= closestDistance) continue;
        // The view test comes last, so it runs only for enemies that would replace the current
        // choice.
        if (_aiService->IsViewObstructed(position, enemy->position().value)) continue;
        closest = enemy;
        closestDistance = distance;
    }
    return closest;
}

}  // namespace Corvane
