#pragma once

#include <limits>

#include "gameplay/weapons/weapon.h"

namespace Corvane {

/// Fires one projectile.
class RangedWeapon : public Weapon {
public:
    Projectile* projectile = nullptr;
    float projectileSpeed = 0;
    float projectileSpeedRandomness = 0;
    float projectileInaccuracyAngle = 0;

    void Fields(FieldList& fields) override;
    void Validate(const ContentNode& node) const override;
    void Attack(Contexts& contexts, GameEntity* attacker, Vector3 aimTargetPosition, GameEntity* weapon,
                GameEntity* defender) override;
    float GetTargetReachSpeed() const override { return projectileSpeed; }
    float ScoreMultiplier() const override { return 1; }

    Vector3 GetSpawnPosition(const GameEntity* attacker) const;
    Quaternion GetRandomProjectileInaccuracy() const;
    GameEntity* CreateProjectile(Contexts& contexts, const GameEntity* attacker, Team* team, const GameEntity* weapon,
                                 Vector3 spawnPosition, Vector3 movementDirection) const;

protected:
    GameEntity* Launch(Contexts& contexts, const GameEntity* attacker, Team* team, const GameEntity* weapon,
                       Vector3 spawnPosition, Vector3 movementDirection, float speed) const;
};

/// Fires an even fan of projectiles.
class Shotgun : public RangedWeapon {
public:
    int bullets = 1;
    float angle = 0;

    void Fields(FieldList& fields) override;
    void Validate(const ContentNode& node) const override;
    void Attack(Contexts& contexts, GameEntity* attacker, Vector3 aimTargetPosition, GameEntity* weapon,
                GameEntity* defender) override;
    float ScoreMultiplier() const override { return 1 / (bullets / angle * 10); }
    float GetDPS(int level) const override { return RangedWeapon::GetDPS(level) * bullets; }
};

/// Marks a zone near the target while it aims, then lobs an explosive shell onto it.
class ArtilleryWeapon : public RangedWeapon {
public:
    Template* zoneTemplate = nullptr;
    float inaccuracyRange = 0;

    void Fields(FieldList& fields) override;
    void Validate(const ContentNode& node) const override;
    void StartAiming(Contexts& contexts, GameEntity* attacker, GameEntity* target) override;
    void Attack(Contexts& contexts, GameEntity* attacker, Vector3 aimTargetPosition, GameEntity* weapon,
                GameEntity* defender) override;
    float GetTargetReachSpeed() const override { return 0; }
};

/// Starts a beam that fades in and then sweeps across the target, at projectileSpeed degrees a second.
class LaserWeapon : public RangedWeapon {
public:
    float fadeInTime = 0;
    float angle = 0;
    float collisionInterval = 0;

    void Fields(FieldList& fields) override;
    void Attack(Contexts& contexts, GameEntity* attacker, Vector3 aimTargetPosition, GameEntity* weapon,
                GameEntity* defender) override;
    float GetTargetReachSpeed() const override { return std::numeric_limits<float>::max(); }

    GameEntity* CreateProjectile(Contexts& contexts, const GameEntity* attacker, Team* team, const GameEntity* weapon,
                                 Vector3 spawnPosition) const;
    /// The distance to the first obstacle along the ground, in a direction counted from +x toward +z.
    float GetRayLength(Vector3 startPosition, float angle, float maxDistance) const;
};

}  // namespace Corvane
