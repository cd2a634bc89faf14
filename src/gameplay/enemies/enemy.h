#pragma once

#include <vector>

#include "common/injection/config_installer.h"
#include "entity_model/entities.h"

namespace Corvane {

/// What all enemies have in common, and how they are brought into a room.
class EnemiesConfig : public Asset {
public:
    Template* ufoIndicator = nullptr;
    int ufoCount = 1;
    std::vector<Vector3> ufoSpawnPoints;
    std::vector<Vector3> ufoDespawnPoints;
    Team* enemiesTeam = nullptr;
    Rarity* enemiesItemsRarity = nullptr;
    bool forceAggroWhenNoEnemyHasTarget = false;
    float checkEnemiesTargetInterval = 0;
    float enemyAttackCooldownAfterSpawn = 0;
    float enemySpawnDelay = 0;
    Template* spawnIndicator = nullptr;

    void Fields(FieldList& fields) override;
    void Validate(const ContentNode& node) const override;
};

class EnemiesInstaller : public ConfigInstaller<EnemiesConfig> {};

/// One kind of enemy robot.
class Enemy : public Asset {
public:
    Template* template_ = nullptr;
    Template* destructionTemplate = nullptr;
    Template* explosionDestructionTemplate = nullptr;
    AudioClip* damageSound = nullptr;
    AudioClip* destructionSound = nullptr;
    Armor* armor = nullptr;
    std::vector<Weapon*> weapons;
    float weaponSwitchTime = 0;
    float aimingTime = 0;
    float minDistanceToTarget = 0;
    float optimalDistanceToTarget = 0;
    float aggroDistance = 0;
    float firstAttackMaxDelay = 0;
    bool isRunningOnHit = false;
    DropTable* dropTable = nullptr;

    void Fields(FieldList& fields) override;
    void Validate(const ContentNode& node) const override;

    /// How much of a wave's power budget one of these takes.
    int GetScore() const;
    /// Creates the robot with its items, at the level nearest to the difficulty.
    GameEntity* Spawn(Contexts& contexts, float difficulty, const EnemiesConfig& config, Vector3 position) const;

private:
    void Equip(Contexts& contexts, GameEntity& enemy, Rarity* rarity) const;
    void AddEffects(GameEntity& enemy) const;
};

}  // namespace Corvane
