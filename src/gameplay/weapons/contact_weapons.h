#pragma once

#include <limits>

#include "gameplay/weapons/weapon.h"

namespace Corvane {

/// Hits a defender within its range at once.
class MeleeWeapon : public Weapon {
public:
    void Attack(Contexts& contexts, GameEntity* attacker, Vector3 aimTargetPosition, GameEntity* weapon,
                GameEntity* defender) override;
    float GetTargetReachSpeed() const override { return std::numeric_limits<float>::max(); }
    float ScoreMultiplier() const override { return 1; }
};

/// Sends an enemy rushing at its target. The AI decides whether the rush hits.
class ChargeWeapon : public Weapon {
public:
    float speedMultiplier = 1;
    float chargedWeaponTypeScoreMultiplier = 0;

    void Fields(FieldList& fields) override;
    void Validate(const ContentNode& node) const override;
    void Attack(Contexts& contexts, GameEntity* attacker, Vector3 aimTargetPosition, GameEntity* weapon,
                GameEntity* defender) override;
    float GetTargetReachSpeed() const override { return std::numeric_limits<float>::max(); }
    float ScoreMultiplier() const override { return 0.25f; }
};

}  // namespace Corvane
