/*
 * Builds a small arena fight for tests and offers short ways to act on it. StartFight lays its own
 * room, enemy and weapon under the files a test supplies, boots, clears the waves and attaches the
 * hit log to the new game. After that a test spawns enemies, fires, requests hits or moves
 * entities, and runs frames to see the outcome in the log or on the entities.
 */
#include "game_support/fight_test.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/core/time.h"
#include "gameplay/enemies/enemy.h"
#include "gameplay/projectiles/projectile.h"

namespace Corvane::Testing {
namespace {

// The fields come without outer braces, which are added here, so an empty string leaves the
// defaults alone. The patch merges nested objects, replaces arrays whole and drops a key set to
// null.
std::string Merged(std::string_view type, std::string_view defaults, std::string_view fields) {
    Json asset = Json::parse(defaults);
    asset["type"] = type;
    asset.merge_patch(Json::parse(fmt::format("{{{}}}", fields)));
    return asset.dump();
}

}  // namespace

void HitLog::OnAnyDamageDealt(GameEntity* entity) {
    hits.push_back(
        {Time::time(), entity->targetDefenderEntityId().value, entity->damage().value, entity->isCritical()});
}

std::string FightTest::WeaponOf(std::string_view type, std::string_view fields) {
    return Merged(type, R"({"baseDamage": 10, "range": 10, "attacksPerSecond": 0.25,
                            "weaponDamageMultiplier": "Proportional", "upgradeCostFunction": "Proportional"})",
                  fields);
}

std::string FightTest::ShotOf(std::string_view type, std::string_view fields) {
    return Merged(type, R"({"viewTemplate": "TestShotView", "lifeTime": 2})", fields);
}

void FightTest::StartFight(ContentFiles files) {
    // Keys already present survive the merge, so a caller's file wins over its namesake here. In
    // the grid one character is 2 units and the first row has the highest z: with P in column 6,
    // the # in column 3 stands at x = (3 - 6) * 2 = -6.
    files.merge(ContentFiles{
        {"Room01.json", R"({"base": "Room", "behaviours": {"RoomGrid": {"rows": [
            "e.X..........", ".............", ".............", ".............", ".............", ".........O...",
            "...#..P..O...",
            ".........O...", ".............", ".............", ".............", ".............", "............."]}}})"},
        {"TestShotView.json", R"({"base": "ShotBase", "behaviours": {"SphereCollider": {"radius": 0.1}}})"},
        {"TestShot.json", ShotOf("Projectile")},
        {"TestWeapon.json", WeaponOf("RangedWeapon", R"("range": 0, "projectile": "TestShot", "projectileSpeed": 10)")},
        {"Fighter.json", R"({"type": "Enemy", "weapons": ["TestWeapon"], "aimingTime": 0.5, "aggroDistance": 12,
            "minDistanceToTarget": 1, "optimalDistanceToTarget": 5, "dropTable": {"type": "DropTable"},
            "template": {"base": "EnemyBase", "behaviours": {"CapsuleCollider": {"radius": 0.6}},
                         "children": {"Body": {"behaviours": {"MeshRenderer": {"model": "Bolt"}}}}},
            "destructionTemplate": {"base": "WreckBase",
                                    "children": {"Body": {"behaviours": {"MeshRenderer": {"model": "Bolt"}}}}},
            "armor": {"type": "Armor", "baseHealth": 100, "movementSpeed": 4, "armorHealthMultiplier": "Proportional"}})"},
        {"+EnemiesConfig.json", R"({"enemyAttackCooldownAfterSpawn": 0, "forceAggroWhenNoEnemyHasTarget": false})"},
    });
    BootArena(std::move(files));
    StartQuietRun();
    player().setAttackCommand(false);
    _hitLog.hits.clear();
    // The listener lives on an entity of the game just booted, so each start attaches it anew; the
    // log itself outlives a restart and is emptied first.
    game().CreateEntity()->AddAnyDamageDealtListener(&_hitLog);
}

EntityRef FightTest::Spawn(const Vector3& place, const std::string& kind) {
    return AssetLibrary::Get<Enemy>(kind).Spawn(contexts(), 1, Resolve<EnemiesConfig>(), place);
}

EntityRef FightTest::SpawnTarget(const Vector3& place) {
    const EntityRef target = Spawn(place);
    // Set before the first frame runs, so the enemy gets no frame in which to pick a target.
    target->setKeepLookingForTargetDefender(false);
    Tick(3);
    return target;
}

EntityRef FightTest::Fire(const std::string& projectileName, const Vector3& direction, float speed) {
    return AssetLibrary::Get<Projectile>(projectileName)
        .Create(contexts(), speed, player().id().value, player().team().value, 10, {}, direction);
}

void FightTest::RequestHit(const GameEntity& attacker, const GameEntity& defender, float damage) {
    // This only files the request; callers run frames before they look at the health.
    GameEntity* request = game().CreateEntity();
    request->AddDealDamageRequest(attacker.id().value, defender.id().value);
    request->AddDamage(damage);
}

void FightTest::Teleport(GameEntity& entity, const Vector3& place) {
    entity.ReplacePosition(place);
    entity.setWasForceMoved(true);
}

bool FightTest::AwaitState(const EntityRef& enemy, AIState state, double seconds) {
    return app().RunUntil([&] { return enemy->aIState().value == state; }, seconds);
}

}  // namespace Corvane::Testing
