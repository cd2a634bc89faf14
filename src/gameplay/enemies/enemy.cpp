/*
 * Describes enemies as content and builds them as entities. Fields names what the content can set,
 * and Validate turns down values that wave generation or the carriers could not work with.
 * GetScore is the price of an enemy when a wave is composed. Spawn later creates the entity, has
 * Equip make its items and AddEffects attach its optional effects, and asks for its view at the
 * end.
 */
#include "gameplay/enemies/enemy.h"

#include "engine/audio/audio_clip.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/template.h"
#include "game_core/collisions/team.h"
#include "gameplay/items/armor.h"
#include "gameplay/items/rarity.h"
#include "gameplay/pickups/drop_table.h"
#include "gameplay/weapons/weapon.h"

namespace Corvane {

void EnemiesConfig::Fields(FieldList& fields) {
    fields.Require("ufoIndicator", ufoIndicator, "The carrier's view")
        .Add("ufoCount", ufoCount, "The most carriers that bring one wave")
        .Require("ufoSpawnPoints", ufoSpawnPoints)
        .Require("ufoDespawnPoints", ufoDespawnPoints)
        .Require("enemiesTeam", enemiesTeam)
        .Require("enemiesItemsRarity", enemiesItemsRarity)
        .Add("forceAggroWhenNoEnemyHasTarget", forceAggroWhenNoEnemyHasTarget)
        .Add("checkEnemiesTargetInterval", checkEnemiesTargetInterval)
        .Add("enemyAttackCooldownAfterSpawn", enemyAttackCooldownAfterSpawn)
        .Add("enemySpawnDelay", enemySpawnDelay, "The time unit of the carriers' flights")
        .Require("spawnIndicator", spawnIndicator);
}

void EnemiesConfig::Validate(const ContentNode& node) const {
    // Without a carrier, a wave would be marked as released and its enemies would never be
    // dropped. The two lists below are drawn from at random, so each needs at least one point.
    node.Require(ufoCount > 0, "ufoCount", "a wave needs a carrier");
    node.Require(!ufoSpawnPoints.empty(), "ufoSpawnPoints", "there are none");
    node.Require(!ufoDespawnPoints.empty(), "ufoDespawnPoints", "there are none");
}

void Enemy::Fields(FieldList& fields) {
    fields.Require("template", template_)
        .Add("destructionTemplate", destructionTemplate)
        .Add("explosionDestructionTemplate", explosionDestructionTemplate)
        .Add("damageSound", damageSound)
        .Add("destructionSound", destructionSound)
        .Require("armor", armor)
        .Require("weapons", weapons, "It starts with the first")
        .Add("weaponSwitchTime", weaponSwitchTime)
        .Add("aimingTime", aimingTime)
        .Add("minDistanceToTarget", minDistanceToTarget)
        .Add("optimalDistanceToTarget", optimalDistanceToTarget)
        .Add("aggroDistance", aggroDistance)
        .Add("firstAttackMaxDelay", firstAttackMaxDelay)
        .Add("isRunningOnHit", isRunningOnHit, "Side-steps when hit")
        .Add("dropTable", dropTable);
}

void Enemy::Validate(const ContentNode& node) const {
    // The weapons are checked first, since GetScore reads the first of them. With a score of 0,
    // the loop in GenerateEnemies could add this enemy again and again without coming nearer to
    // the budget.
    node.Require(!weapons.empty(), "weapons", "there are none");
    node.Require(GetScore() > 0, "armor", "an enemy without a score would never use up a wave's budget");
}

// Further weapons do not raise the price: armor worth 10 and a first weapon worth 5 make 15,
// however many follow.
int Enemy::GetScore() const { return armor->GetScore() + weapons.front()->GetScore(1); }

GameEntity* Enemy::Spawn(Contexts& contexts, float difficulty, const EnemiesConfig& config, Vector3 position) const {
    GameEntity* enemy = contexts.game.CreateEntity();
    enemy->setEnemy(true);
    // Has to be set before Equip, which creates the items at the enemy's level. A difficulty of
    // 2.7 gives level 3.
    enemy->AddLevel(RoundToInt(difficulty));
    Equip(contexts, *enemy, config.enemiesItemsRarity);

    // A random wait for each enemy, so those that arrive together do not all start from the same
    // cooldown.
    enemy->AddWeaponCooldownLeft(Random::Range(0.0f, firstAttackMaxDelay));
    enemy->AddTeam(config.enemiesTeam);
    enemy->AddPosition(position);
    enemy->AddMovementDirection(Axis::up);
    enemy->AddRotation(0);
    enemy->AddAimingTime(aimingTime);
    enemy->setIsRigidbodyDependent(true);
    enemy->setIsUsingNavmesh(true);
    enemy->AddMinDistanceToDefender(minDistanceToTarget);
    enemy->AddOptimalDistanceToDefender(optimalDistanceToTarget);
    enemy->AddAggroDistance(aggroDistance);
    enemy->setAttackCommand(true);
    enemy->setNeedsTargetDefenderInRangeToAttack(true);
    enemy->AddAIState(AIState::Idle);
    enemy->AddDropTable(dropTable);
    enemy->AddCreationTime(Time::time());
    enemy->AddAttackCooldownTimeAfterSpawn(config.enemyAttackCooldownAfterSpawn);
    enemy->setSetDirectionTowardsDefender(true);
    enemy->setKeepLookingForTargetDefender(true);
    enemy->setRunningOnHit(isRunningOnHit);

    AddEffects(*enemy);
    enemy->AddLoadViewRequest(template_);
    return enemy;
}

// Creates an item for each part of the enemy but flags just the armor and the first weapon as
// equipped; the other weapons exist unequipped from the start.
void Enemy::Equip(Contexts& contexts, GameEntity& enemy, Rarity* rarity) const {
    const auto create = [&](EquipmentItem* item) {
        return item->CreateForOwner(contexts, &enemy, enemy.level().value, rarity, std::nullopt);
    };
    create(armor)->setEquipped(true);
    GameEntity* firstWeapon = create(weapons.front());
    firstWeapon->setEquipped(true);
    // An enemy with one weapon gets no Weapons component, so having the component means that there
    // is something to switch to.
    if (weapons.size() == 1) return;

    enemy.AddWeapons({});
    std::vector<EntityRef>& items = enemy.weapons().weapons;
    items.push_back(firstWeapon);
    // Skips the first weapon, which is already made and listed; creating it here too would give
    // the enemy a second copy.
    for (Weapon* weapon : std::span(weapons).subspan(1)) items.push_back(create(weapon));
}

void Enemy::AddEffects(GameEntity& enemy) const {
    // The explosion effect stands in for a missing main one, so with just that set, both arguments
    // are the same. With neither set, the component is left out altogether.
    if (Template* mainEffect = destructionTemplate ? destructionTemplate : explosionDestructionTemplate) {
        enemy.AddDestructionTemplate(mainEffect, explosionDestructionTemplate);
    }
    if (damageSound) {
        enemy.AddDamageSound({});
        enemy.damageSound().clips.push_back(damageSound);
    }
    if (destructionSound) enemy.AddDestructionSound(destructionSound);
}

}  // namespace Corvane
