#pragma once

#include "game_core/collisions/trigger_behaviour.h"
#include "gameplay/skills/skill.h"

namespace Corvane {

class ExplosiveProjectile;
class MathFunction;

/// Lobs an explosive at the user's target, or straight ahead. Its damage grows with the level of the user's weapon.
class GrenadeSkill : public Skill {
public:
    ExplosiveProjectile* projectile = nullptr;
    int damage = 0;
    float projectileSpeed = 0;
    MathFunction* grenadeDamageMultiplier = nullptr;

    void Fields(FieldList& fields) override;
    void Validate(const ContentNode& node) const override;
    void Use(Contexts& contexts, GameEntity* user, GameEntity* skillEntity) const override;
};

/// Sends out a ring that hurts and throws back enemies, and wipes out shots.
class ShockwaveSkill : public Skill {
public:
    Template* template_ = nullptr;
    float range = 0;
    float knockbackPower = 0;
    float spreadTime = 0;
    float damage = 0;

    void Fields(FieldList& fields) override;
    void Validate(const ContentNode& node) const override;
    void Use(Contexts& contexts, GameEntity* user, GameEntity* skillEntity) const override;
};

/// Reports whatever the ring of its shockwave reaches.
class ShockwaveTriggerBehaviour : public TriggerBehaviour {
private:
    void OnTriggered(int otherEntityId) override;
};

/// Sets down a helper that fights until its health, as much as the user has left, has run down.
class TurretSkill : public Skill {
public:
    Template* turretTemplate = nullptr;
    Weapon* turretWeapon = nullptr;
    Rarity* weaponRarity = nullptr;
    float movementSpeed = 0;
    bool followPlayer = false;
    float followDistance = 0;
    float maxTurretDuration = 0;
    float maxRotationSpeed = 0;

    void Fields(FieldList& fields) override;
    void Validate(const ContentNode& node) const override;
    void Use(Contexts& contexts, GameEntity* user, GameEntity* skillEntity) const override;

private:
    void Arm(Contexts& contexts, GameEntity& turret, int level) const;
    void SetMovement(GameEntity& turret, const GameEntity& user) const;
};

}  // namespace Corvane
