#pragma once

#include "common/names.h"
#include "engine/assets/reflected.h"
#include "entity_model/entities.h"

namespace Corvane {

/// The direction of one of several shots spread evenly over an angle. A fan of one flies straight.
Vector3 FanDirection(const Vector3& middle, float angle, int count, int index);

/// A kind of shot: how it looks, how long it lives and what a hit does to it.
class Projectile : public Asset {
public:
    static constexpr float flightHeight = 1;

    Template* viewTemplate = nullptr;
    Template* hitVFXtemplate = nullptr;
    AudioClip* destructionSound = nullptr;
    bool setDirectionTowardsDefenderSystem = false;
    bool isAimingAhead = false;
    float maxRotationSpeed = 0;
    float maxRotationAngles = 0;
    float knockbackPower = 0;
    bool keepLookingForTargetDefender = false;
    float dampenSpeed = 0;
    float lifeTime = 0;
    bool destroyOnEnemyCollision = true;

    void Fields(FieldList& fields) override;
    virtual GameEntity* Create(Contexts& contexts, float projectileSpeed, int attackerEntityId, Team* team,
                               float damage, Vector3 spawnPosition, Vector3 movementDirection);

protected:
    /// Whether its owner's piercing perk lets it fly on through a robot.
    virtual bool isPiercingByPerk() const { return true; }
};

/// Explodes when it is destroyed, by whatever means.
class ExplosiveProjectile : public Projectile {
public:
    float explosionRange = 0;

    void Fields(FieldList& fields) override;

private:
    // It would explode far behind its target.
    bool isPiercingByPerk() const override { return false; }
};

/// Grows in flight, by the GrowingProjectileView on its view.
class GrowingProjectile : public Projectile {
public:
    float growSize = 1;
    float growTime = 0;

    void Fields(FieldList& fields) override;
    void Validate(const ContentNode& node) const override;
};

/// The body of a beam.
class LaserProjectile : public Projectile {};

/// Only a name: a shot pierces when destroyOnEnemyCollision is off.
class PiercingProjectile : public Projectile {};

/// Turns into a fan of other shots once it has flown a set distance.
class SplittingProjectile : public Projectile {
public:
    float splitDistance = 0;
    int splittedAmount = 0;
    float splitAngle = 0;
    Projectile* splittedProjectile = nullptr;

    void Fields(FieldList& fields) override;
    void Validate(const ContentNode& node) const override;
    GameEntity* Create(Contexts& contexts, float projectileSpeed, int attackerEntityId, Team* team, float damage,
                       Vector3 spawnPosition, Vector3 movementDirection) override;
    /// The weapon may be null.
    void Split(Contexts& contexts, Vector3 position, Vector3 direction, int attackerEntityId, Team* team,
               Weapon* weapon, float speed, float damage) const;
};

/// The asset of an entity that is a shot of this kind, or null.
template <class Kind>
const Kind* ProjectileKindOf(const GameEntity& entity) {
    return entity.hasProjectile() ? dynamic_cast<const Kind*>(entity.projectile().value) : nullptr;
}

}  // namespace Corvane
