/*
 * Picks where the robot walks next in a fight. Decide chooses a goal, finds the next corner on the
 * path to it, gathers threats as moving circles and compares the straight way with other
 * directions by danger and progress. The threat list is rebuilt on each call, while the enemies'
 * summed health and the time it last changed carry over between calls to detect a stalemate. In a
 * stalemate no threats are gathered, so the straight way wins unopposed.
 */
#include "playtest/bot/tactics.h"

#include "engine/core/time.h"
#include "engine/injection/container.h"
#include "engine/navigation/navigation.h"
#include "engine/scene/scenes.h"
#include "gameplay/ai/ai_service.h"
#include "gameplay/stages/stage_info.h"
#include "gameplay/weapons/attacker.h"
#include "gameplay/weapons/contact_weapons.h"
#include "gameplay/weapons/ranged_weapons.h"

namespace Corvane::Playtest {
namespace {

constexpr float reactionTime = 0.3f;
// Seconds of future that DangerOf samples. It also limits the walk tested in each direction: at
// speed 5 that is 4 units.
constexpr float lookAhead = 0.8f;
/// After this many seconds without hurting anyone it goes straight for the enemy.
constexpr float patience = 8;
// Sixteen directions lie 22.5 degrees apart.
constexpr int directionCount = 16;
/// The robot's own radius and some room to spare.
constexpr float berth = 1.1f;

Vector3 PlaceOf(const GameEntity& entity) { return Flattened(entity.position().value); }

GameGroup& LivingEnemies(GameContext& game) {
    return game.GetGroup(GameMatcher::AllOf(GameMatcher::Enemy, GameMatcher::Position).NoneOf(GameMatcher::Killed));
}

// Asks accept only about entities nearer than the best so far, so a costly test runs seldom. On a
// tie the earlier one stays. Null when the group is empty or nothing is accepted.
template <class Accept>
const GameEntity* Nearest(GameGroup& group, const Vector3& point, Accept accept) {
    const GameEntity* nearest = nullptr;
    for (const GameEntity* entity : group) {
        if (nearest && glm::distance(PlaceOf(*nearest), point) <= glm::distance(PlaceOf(*entity), point)) continue;
        if (accept(*entity)) nearest = entity;
    }
    return nearest;
}

const GameEntity* Nearest(GameGroup& group, const Vector3& point) {
    return Nearest(group, point, [](const GameEntity&) { return true; });
}

// The equipped weapon is an entity of its own that carries the weapon data. Null when nothing is
// equipped.
const Weapon* WeaponOf(const GameEntity& robot) {
    return robot.hasEquippedWeapon() && robot.equippedWeapon().value ? robot.equippedWeapon().value->weapon().value
                                                                     : nullptr;
}

/// How far it can walk in a straight line before a wall or a pit, up to a limit.
float FreeDistance(const Vector3& from, const Vector3& direction, float limit) {
    constexpr float step = 0.35f;
    constexpr float slack = 0.2f;
    // Probes a step past the limit so that the limit itself is covered. If the probe at 1.4 is the
    // first to fail, the result is 1.05; if the very first fails, it is 0.
    for (float distance = step; distance < limit + step; distance += step) {
        const Vector3 point = from + direction * distance;
        const std::optional<Vector3> onMesh = Navigation::NearestPoint(point, 1);
        // Only the sideways gap counts, so a slope or a raised floor does not end the walk.
        if (!onMesh || glm::length(Flattened(*onMesh - point)) > slack) return distance - step;
    }
    return limit;
}

}  // namespace

std::optional<float> Tactics::DistanceToNearestEnemy(GameContext& game) {
    const Vector3 here = PlaceOf(*game.playerEntity());
    const GameEntity* enemy = Nearest(LivingEnemies(game), here);
    return enemy ? std::optional(glm::distance(PlaceOf(*enemy), here)) : std::nullopt;
}

Course Tactics::Decide(GameContext& game, const Vector3& heading) {
    const GameEntity& player = *game.playerEntity();
    const Vector3 here = PlaceOf(player);
    // The lower bound keeps the divisions by speed below from dividing by zero.
    const float speed = player.hasMaxSpeed() ? std::max(player.maxSpeed().value, 0.1f) : 1;
    const bool isImpatient = IsStalemate(game);
    const std::optional<Vector3> goal = ChooseGoal(game, isImpatient);
    const Vector3 way = goal ? NextCorner(here, *goal) - here : Vector3();
    _threats.clear();
    if (!isImpatient) LookForThreats(game);

    // The straight way is the course to beat. Its head start of 1 with a goal, or 0.3 without,
    // means a detour must be clearly less dangerous.
    Course best{Normalized(way), glm::length(way)};
    float bestDanger = DangerOf(here, best.direction * speed, best.distance / speed);
    float bestCost = bestDanger - (goal ? 1.0f : 0.3f);
    // A straight way without danger skips the search. The last turn, with i at 16, tries standing
    // still.
    for (int i = 0; i <= directionCount && bestDanger > 0; ++i) {
        const Vector3 direction = i < directionCount ? Yaw(360.0f * i / directionCount) * Axis::forward : Vector3();
        const float distance = i < directionCount ? FreeDistance(here, direction, speed * lookAhead) : 0;
        // Less than one unit of free ground is no escape, but standing still is exempt from this
        // test.
        if (i < directionCount && distance < 1) continue;

        const float danger = DangerOf(here, direction * speed, distance / speed);
        const float progress = 0.7f * glm::dot(direction, Normalized(way));
        // Lower is better. Progress toward the goal weighs most; the smaller share for the current
        // heading keeps the robot from wavering between equal directions, and the last term
        // favours open ground.
        const float cost = danger - progress - 0.15f * glm::dot(direction, heading) - 0.03f * distance;
        if (cost >= bestCost) continue;
        best = {direction, distance};
        bestCost = cost;
        // Kept above zero so that the loop goes on and compares the remaining directions instead
        // of stopping at the first harmless one.
        bestDanger = std::max(danger, 1e-3f);
    }
    // One sample in the very centre of a shot's circle gives at most 4 * 1.3 * 1.12, about 5.8, so
    // a single shot must cover the robot for more than one sample to pass this mark.
    best.isDesperate = bestDanger > 6;
    return best;
}

bool Tactics::IsStalemate(GameContext& game) {
    float health = 0;
    for (const GameEntity* enemy : LivingEnemies(game)) health += enemy->hasHealth() ? enemy->health().value : 0;
    // The exchange stands first so that the stored health is updated on every call. Any change
    // restarts the clock, also a rise when new enemies appear, and so does having no enemy health
    // left.
    if (health != std::exchange(_enemyHealth, health) || health == 0) _lastProgressTime = Time::time();
    return Time::time() > _lastProgressTime + patience;
}

// Goals in order: an enemy that cannot be shot from here, a chest once the waves are done, a
// pickup, then the exit. With a target in reach and in sight it falls through to the later ones,
// and without any goal it returns nothing.
std::optional<Vector3> Tactics::ChooseGoal(GameContext& game, bool isImpatient) {
    const GameEntity& player = *game.playerEntity();
    const Vector3 here = PlaceOf(player);
    const GameEntity* enemy = Nearest(LivingEnemies(game), here);
    if (enemy) {
        const auto& sight = Scenes::container().Resolve<AIService>();
        // The margin keeps the robot from stopping right at the edge: range 10 and aggro distance
        // 6 give 5.1.
        const float reach = 0.85f * std::min(WeaponOf(player)->range, player.aggroDistance().value);
        const GameEntity* target = TargetDefenderOf(game, player);
        const Vector3 aim = PlaceOf(target ? *target : *enemy);
        // A shot is wider than a line of sight, and the gun is not in the robot's middle.
        const Vector3 aside = Yaw(90) * Normalized(aim - here) * 0.45f;
        if (isImpatient || !target || glm::distance(aim, here) > reach ||
            sight.IsViewObstructed(here + aside, aim + aside) || sight.IsViewObstructed(here - aside, aim - aside)) {
            return aim;
        }
    }
    if (AreWavesDone(game)) {
        GameGroup& chests = game.GetGroup(GameMatcher::AllOf(GameMatcher::Chest, GameMatcher::Position));
        if (const GameEntity* chest = Nearest(chests, here)) return PlaceOf(*chest);
    }

    // In a fight, only what lies close by is worth the way.
    const auto isWorthIt = [&](const GameEntity& orb) { return !enemy || glm::distance(PlaceOf(orb), here) < 4; };
    GameGroup& orbs =
        game.GetGroup(GameMatcher::AllOf(GameMatcher::Pickup, GameMatcher::PullingToPlayerPositionDistance));
    if (const GameEntity* orb = Nearest(orbs, here, isWorthIt)) return PlaceOf(*orb);

    if (!AreWavesDone(game)) return std::nullopt;
    // Aims a little past the exit's own position.
    return PlaceOf(*game.mapExitEntity()) + Axis::forward * 0.4f;
}

// Skips corners the robot already stands on, which would give it no direction. The goal itself
// serves when no corner is farther than 0.45.
Vector3 Tactics::NextCorner(const Vector3& from, const Vector3& goal) {
    Navigation::FindPath(from, goal, _corners);
    for (const Vector3& corner : _corners) {
        if (glm::distance(Flattened(corner), from) > 0.45f) return Flattened(corner);
    }
    return goal;
}

// Only appends, so Decide has to clear the list first.
void Tactics::LookForThreats(GameContext& game) {
    const GameEntity& player = *game.playerEntity();
    const auto isHostile = [&](const GameEntity& entity) { return entity.team().value != player.team().value; };

    for (const GameEntity* shot : game.GetGroup(GameMatcher::AllOf(GameMatcher::Projectile, GameMatcher::Team))) {
        // Artillery is left to the next loop, which marks the zone it will hit rather than the
        // flying shell.
        if (!isHostile(*shot) || shot->hasArtilleryAttackIndicator() || shot->speed().value == 0) continue;
        if (shot->hasCreationTime() && Time::time() - shot->creationTime().value < reactionTime) continue;
        _threats.push_back(
            {PlaceOf(*shot), Flattened(shot->movementDirection().value) * shot->speed().value, berth, 4});
    }
    for (const GameEntity* owner :
         game.GetGroup(GameMatcher::AllOf(GameMatcher::ArtilleryAttackIndicator, GameMatcher::Team))) {
        const GameEntity* zone = owner->artilleryAttackIndicator().value.get();
        if (zone && isHostile(*owner)) _threats.push_back({PlaceOf(*zone), {}, zone->range().value + berth, 1});
    }
    for (const GameEntity* enemy : LivingEnemies(game)) AddThreatsOf(*enemy, player);
}

void Tactics::AddThreatsOf(const GameEntity& enemy, const GameEntity& player) {
    const Vector3 place = PlaceOf(enemy);
    const Weapon* weapon = WeaponOf(enemy);
    const Vector3 velocity = enemy.hasMovedVelocity() ? Flattened(enemy.movedVelocity().value) : Vector3();

    // A robot with a short reach has to stand close, and steps back only from a blow that is coming.
    const float distanceKept = std::min(3.5f, 0.7f * WeaponOf(player)->range);
    _threats.push_back({place, velocity * 0.5f, distanceKept, 0.4f});
    if (enemy.hasAIState() && enemy.aIState().value == AIState::Charging) {
        _threats.push_back({place, velocity, 2 * berth, 3});
    } else if (enemy.hasCurrentAimingTime() && dynamic_cast<const MeleeWeapon*>(weapon)) {
        _threats.push_back({place, {}, weapon->range + berth, 1.5f});
    }

    if (!enemy.hasLaserAttack() || !enemy.laserAttack().laser) return;
    const GameEntity& beam = *enemy.laserAttack().laser;
    const auto& laser = static_cast<const RangedWeapon&>(*beam.weapon().value);
    const Vector3 along = Yaw(beam.rotation().value) * Axis::forward;
    // The speed of the beam one unit from the enemy, with projectileSpeed taken as degrees per
    // second. Times the distance it gives the speed farther out: at 90 degrees per second, about
    // 1.6 at one unit and 6.3 at four.
    const Vector3 sweep = Yaw(90) * along * glm::radians(laser.projectileSpeed);
    // Circles 1.2 apart with a radius of 1.43 overlap, so the row leaves no gap to slip through.
    // Range 6 gives five of them.
    for (float distance = 1; distance < laser.range; distance += 1.2f) {
        _threats.push_back({place + along * distance, sweep * distance, 1.3f * berth, 1.5f});
    }
}

// The robot walks for a while and then stands. What comes sooner and closer counts for more.
float Tactics::DangerOf(const Vector3& from, const Vector3& velocity, float walkingTime) const {
    constexpr int samples = 10;
    float danger = 0;
    for (int sample = 1; sample <= samples; ++sample) {
        const float time = lookAhead * sample / samples;
        const Vector3 place = from + velocity * std::min(time, walkingTime);
        for (const Threat& threat : _threats) {
            const float depth = 1 - glm::distance(place, threat.position + threat.velocity * time) / threat.radius;
            // The 0.3 makes even a grazed rim count. The time factor falls from 1.12 at the first
            // sample to 0.4 at the last, and would turn negative if lookAhead grew beyond 1.2.
            if (depth > 0) danger += threat.weight * (0.3f + depth) * (1.2f - time);
        }
    }
    return danger;
}

}  // namespace Corvane::Playtest
