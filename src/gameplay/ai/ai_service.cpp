/*
 * Answers the spatial questions of a fight and turns some of the answers into movement orders.
 * Sight and shot checks cast against the obstacle layer, and the choice of a fighting place
 * combines them with a search for reachable ground. Dodging and giving way write a destination, a
 * speed and a fresh Dodging state to the enemy, leaving the walking itself to others. Path
 * searches share one corner buffer, so calls that search must not overlap.
 */
#include "gameplay/ai/ai_service.h"

#include <limits>

#include "common/behaviours/component_cache.h"
#include "engine/core/random.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/template.h"
#include "game_core/movement/entity_mover.h"
#include "game_core/movement/speed_systems.h"
#include "game_core/random/game_random.h"
#include "gameplay/projectiles/projectile.h"
#include "gameplay/weapons/attacker.h"
#include "gameplay/weapons/ranged_weapons.h"

namespace Corvane {

void AIService::Inject(Container& container) { container.Fill(_componentCache); }

bool AIService::IsViewObstructed(const Vector3& startPosition, const Vector3& endPosition) const {
    const Vector3 line = endPosition - startPosition;
    const std::optional<RayHit> hit = Physics::CastRay(startPosition, line, glm::length(line), _obstaclesLayerMask);
    // A hit on the layer is not enough: HitObstacle has the last word on whether it blocks.
    return hit && EntityMover::HitObstacle(*_componentCache, _contexts, *hit);
}

bool AIService::IsShotObstructed(const GameEntity& attacker, const Vector3& target) const {
    return IsShotObstructedFrom(attacker, MuzzlePositionOf(attacker), target);
}

bool AIService::IsShotObstructedFrom(const GameEntity& attacker, const Vector3& start, const Vector3& target) const {
    const float radius = ShotRadiusOf(attacker);
    // Without a radius there is nothing to sweep, so a thin ray between the unflattened points
    // decides.
    if (radius <= 0) return IsViewObstructed(start, target);

    // Both ends are moved to flight height, so the sweep runs level whatever the heights of muzzle
    // and target.
    const Vector3 from(start.x, Projectile::flightHeight, start.z);
    const Vector3 line = Vector3(target.x, Projectile::flightHeight, target.z) - from;
    const std::optional<RayHit> hit = Physics::CastSphere(from, radius, line, glm::length(line), _obstaclesLayerMask);
    return hit && EntityMover::HitObstacle(*_componentCache, _contexts, *hit);
}

float AIService::GetDistanceToTargetDefender(const GameEntity* attacker) const {
    return glm::distance(attacker->position().value, GetTargetDefenderPosition(attacker));
}

Vector3 AIService::GetTargetDefenderPosition(const GameEntity* attacker) const {
    return EntityRef(TargetDefenderOf(_contexts.game, *attacker))->position().value;
}

float AIService::GetDistanceToPlayer(const GameEntity* character) const {
    const GameEntity* player = _contexts.game.playerEntity();
    // Infinity makes a test for being nearer than some range fail, so callers need no case of
    // their own for a missing player.
    if (!player || !player->hasPosition()) return std::numeric_limits<float>::infinity();
    return glm::distance(character->position().value, player->position().value);
}

// Tries places on a circle around the target, starting from the side the character is already on.
// Three tries turn by a random angle of up to 50 degrees either way, and a fourth goes straight
// with no turn. The first place that passes the checks wins.
bool AIService::FindApproachPosition(GameEntity* character) const {
    constexpr int randomTries = 3;
    constexpr float widestTurn = 50;
    constexpr float shareOfOptimalDistance = 0.9f;

    const Vector3 defender = GetTargetDefenderPosition(character);
    const Vector3 away = character->position().value - defender;
    // An optimal distance of 10 puts the place 9 from the target, which leaves some slack before
    // the character is too far away.
    const float distance = shareOfOptimalDistance * character->optimalDistanceToDefender().value;
    for (int i = 0; i <= randomTries; ++i) {
        const float turn = i < randomTries ? OrbitalRandom::Range(-1.0f, 1.0f) * widestTurn : 0;
        const float angle = std::atan2(away.z, away.x) + glm::radians(turn);
        const std::optional<Vector3> point = ReachablePointNear(
            *character, defender + distance * Vector3(std::cos(angle), 0, std::sin(angle)), distance);
        // Its shots from there must clear the walls too, or it would stand and fire into one.
        if (!point || IsViewObstructed(defender, *point) || IsShotObstructedFrom(*character, *point, defender))
            continue;
        // Stored relative to the target, so the place moves along when the target does;
        // HasReachedApproachPosition adds the target's current position back.
        character->ReplaceApproachPlayerOffset(*point - defender);
        return true;
    }
    return false;
}

bool AIService::HasReachedApproachPosition(const GameEntity* character) const {
    // With no place chosen there is nowhere to go, which counts as having arrived.
    return !character->hasApproachPlayerOffset() ||
           HasArrivedAt(character, GetTargetDefenderPosition(character) + character->approachPlayerOffset().value);
}

void AIService::Dodge(GameEntity* enemy) const {
    constexpr float dodgeDistance = 3;

    const Vector3 position = enemy->position().value;
    const Vector3 defender = GetTargetDefenderPosition(enemy);
    const Vector3 away = Normalized(position - defender);
    // A quarter turn in the ground plane: away (1, 0, 0) gives the step (0, 0, -3). The other side
    // is its negative.
    const Vector3 step = dodgeDistance * Vector3(away.z, 0, -away.x);
    const bool isFirstFree = !IsViewObstructed(position, position + step);
    const bool isSecondFree = !IsViewObstructed(position, position - step);
    if (!isFirstFree && !isSecondFree) return;

    // Chance decides only when both sides are free; otherwise the free one is taken.
    const bool takesFirst = isFirstFree && (!isSecondFree || Random::Value() < 0.5f);
    Vector3 point = takesFirst ? position + step : position - step;
    // A sidestep barely changes the distance: from 4 away it ends 5 away. If the minimum is 6 and
    // the optimum 8, the point is pushed straight out from the defender to 8.
    if (glm::distance(point, defender) < enemy->minDistanceToDefender().value) {
        point = defender + enemy->optimalDistanceToDefender().value * Normalized(point - defender);
    }
    enemy->ReplaceDestination(point);
    // Its MaxSpeed is 0 whenever it stands and fights.
    enemy->ReplaceSpeed(WalkingSpeedOf(*enemy));
    enemy->ReplaceAIState(AIState::Dodging);
    // Restarts the time spent in the state, so that a new dodge does not inherit the duration of
    // the state before.
    enemy->ReplaceAIStateDuration(0);
}

namespace {

// Toward the corner of its path that the walker makes for; zero when it has no way to go.
Vector3 WalkingHeadingOf(const GameEntity& walker) {
    if (!walker.hasPath() || walker.path().path.empty()) return {};
    const std::vector<Vector3>& path = walker.path().path;
    // The first corner is where the path starts, so the second gives the direction; a path of one
    // corner has only that to offer.
    return Normalized(Flattened(path[path.size() > 1 ? 1 : 0] - walker.position().value));
}

}  // namespace

// Compares the last move with the step that the speed should have given, then looks for a walking
// enemy close ahead that is heading this way. If there is one, the enemy is sent backwards in the
// Dodging state.
bool AIService::GiveWay(GameEntity* enemy) const {
    constexpr float touchingDistance = 2.2f;
    constexpr float headOn = 0.7f;
    constexpr float backOffDistance = 1.5f;
    // A walker held up makes less than this share of its step.
    constexpr float heldUpShare = 0.25f;

    if (!enemy->hasPositionSnapshot() || !enemy->hasSpeed()) return false;
    const PositionSnapshotComponent& snapshot = enemy->positionSnapshot();
    const float step = enemy->speed().value * _contexts.game.fixedDeltaTime().value;
    // At speed 5 and a tick of 0.02 the step is 0.1, so a move of 0.025 or less counts as held up.
    // A step of 0, from no speed or a stopped clock, says nothing about being blocked.
    if (step <= 0 || glm::distance(snapshot.current.position, snapshot.previous.position) > heldUpShare * step) {
        return false;
    }
    const Vector3 position = enemy->position().value;
    const Vector3 heading = WalkingHeadingOf(*enemy);
    for (const GameEntity* other : _contexts.game.GetGroup(_walkingEnemies)) {
        // Of two enemies facing each other only the one with the higher id yields, so they don't
        // both back off. This also skips the enemy itself.
        if (other->id().value >= enemy->id().value) continue;
        const Vector3 between = Flattened(other->position().value - position);
        const Vector3 toOther = Normalized(between);
        // Each must head toward the other within about 45 degrees, the angle whose cosine is 0.7.
        // A walker without a path has a zero heading, whose product is 0, and so fails the test.
        if (glm::length(between) > touchingDistance || glm::dot(heading, toOther) < headOn ||
            glm::dot(WalkingHeadingOf(*other), -toOther) < headOn) {
            continue;
        }
        const std::optional<Vector3> point =
            ReachablePointNear(*enemy, position - toOther * backOffDistance, backOffDistance);
        // With no room behind it the enemy stays as it is, and other walkers are not tried.
        if (!point) return false;
        enemy->ReplaceDestination(*point);
        enemy->ReplaceSpeed(WalkingSpeedOf(*enemy));
        enemy->ReplaceAIState(AIState::Dodging);
        enemy->ReplaceAIStateDuration(0);
        return true;
    }
    return false;
}

bool AIService::HasArrivedAt(const GameEntity* character, const Vector3& point) {
    return glm::distance(character->position().value, point) <= arrivalDistance;
}

float AIService::ShotRadiusOf(const GameEntity& attacker) {
    // The cast gives null for a weapon that is not ranged, and each later lookup passes a null on,
    // so a missing part ends as radius 0.
    const auto* weapon =
        attacker.hasEquippedWeapon() ? dynamic_cast<RangedWeapon*>(&EquippedWeaponOf(attacker)) : nullptr;
    const Template* view = weapon && weapon->projectile ? weapon->projectile->viewTemplate : nullptr;
    const SphereCollider* collider = view ? view->original().Find<SphereCollider>() : nullptr;
    return collider ? collider->shape().radius : 0;
}

// Snaps the point to walkable ground, then walks a path there and accepts it if the path ends
// within arrival distance, measured without height. The result takes x and z from the path's end
// but keeps the height of the point asked for.
std::optional<Vector3> AIService::ReachablePointNear(const GameEntity& walker, const Vector3& point,
                                                     float searchDistance) const {
    // Walkers keep further from walls than they need to come to a point, so a point by a wall is never reached; and a
    // point across a pit or a wall would have its walker stop short of it for good.
    const std::optional<Vector3> walkable = Navigation::NearestPoint(point, searchDistance);
    if (!walkable) return std::nullopt;
    Navigation::FindPath(walker.position().value, *walkable, _corners);
    if (_corners.empty() || glm::distance(Flattened(_corners.back()), Flattened(*walkable)) > arrivalDistance) {
        return std::nullopt;
    }
    // Where the way ends is where it will stand, and what it must see from.
    return Vector3(_corners.back().x, point.y, _corners.back().z);
}

void AIInstaller::InstallBindings(Container& container) {
    // The service keeps a reference to the contexts, so they are passed by reference and must
    // outlive it.
    container.Bind<AIService>().ToSingle(std::ref(container.Resolve<Contexts>()));
}

}  // namespace Corvane
