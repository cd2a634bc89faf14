#include "gameplay/weapons/contact_weapons.h"

#include <algorithm>

#include "engine/physics/physics.h"
#include "gameplay/weapons/attacker.h"

namespace Corvane {

void MeleeWeapon::Attack(Contexts& contexts, GameEntity* attacker, Vector3 aimTargetPosition, GameEntity* /*weapon*/,
                         GameEntity* defender) {
    // The fire-range perk lengthens aiming, not the arm.
    if (!defender || glm::distance(attacker->position().value, defender->position().value) > range) return;
    RequestBlow(contexts.game, *attacker, *defender, Normalized(aimTargetPosition - attacker->position().value));
}

void ChargeWeapon::Fields(FieldList& fields) {
    Weapon::Fields(fields);
    fields.Add("speedMultiplier", speedMultiplier, "How much faster than walking the charge is")
        .Add("chargedWeaponTypeScoreMultiplier", chargedWeaponTypeScoreMultiplier, "Unused");
}

void ChargeWeapon::Validate(const ContentNode& node) const {
    Weapon::Validate(node);
    // A charge that does not move on never arrives, and the robot would stay in it for good.
    node.Require(speedMultiplier > 0, "speedMultiplier", "must be above 0");
}

void ChargeWeapon::Attack(Contexts& /*contexts*/, GameEntity* attacker, Vector3 aimTargetPosition,
                          GameEntity* /*weapon*/, GameEntity* /*defender*/) {
    constexpr float gapToObstacle = 1;
    if (!attacker->isEnemy()) return;

    // The aim point is above the ground, where no path leads.
    const Vector3 position = attacker->position().value;
    const Vector3 direction = Normalized(Flattened(aimTargetPosition - position));
    const std::optional<RayHit> obstacle = Physics::CastRay(position, direction, range, LayerMask::Of({"Obstacles"}));
    // An enemy that stands closer than the gap to the wall charges nowhere rather than away from its target.
    const Vector3 end = position + direction * (obstacle ? std::max(obstacle->distance - gapToObstacle, 0.0f) : range);

    // The charge ends when its path runs out, so the end of the last walk must not count.
    if (attacker->hasPath()) attacker->RemovePath();
    attacker->setNonKnockbackable(true);
    attacker->ReplaceDestination(end);
    attacker->ReplaceMovementDirection(direction);
    attacker->ReplaceAimTargetPosition(end);
    attacker->ReplaceMaxSpeed(attacker->baseSpeed().value);
    attacker->ReplaceSpeed(attacker->baseSpeed().value * speedMultiplier);
    attacker->ReplaceAIState(AIState::Charging);
}

}  // namespace Corvane
