#pragma once

#include "gameplay/perks/perk.h"

namespace Corvane {

/// Damage that each hit deals over the next seconds.
class BurningBulletsPerk : public Perk {
public:
    const char* LOC_KEY() const override { return "burning_bullets_perk_desc"; }
    void AddToItem(GameEntity* item, float power) const override;
};

/// Per cent of hits that are critical.
class CriticalChancePerk : public Perk {
public:
    const char* LOC_KEY() const override { return "critical_chance_perk_desc"; }
    void AddToItem(GameEntity* item, float power) const override;
};

/// Per cent more damage of a critical hit.
class CriticalDamagePerk : public Perk {
public:
    const char* LOC_KEY() const override { return "critical_damage_perk_desc"; }
    void AddToItem(GameEntity* item, float power) const override;
};

/// Per cent more damage.
class DamagePerk : public Perk {
public:
    const char* LOC_KEY() const override { return "damage_perk_desc"; }
    void AddToItem(GameEntity* item, float power) const override;
};

/// Per cent more range.
class FireRangePerk : public Perk {
public:
    const char* LOC_KEY() const override { return "fire_range_perk_desc"; }
    void AddToItem(GameEntity* item, float power) const override;
};

/// Per cent more attacks in a second.
class FireRatioPerk : public Perk {
public:
    const char* LOC_KEY() const override { return "fire_ratio_perk_desc"; }
    void AddToItem(GameEntity* item, float power) const override;
};

/// Per cent more health.
class HealthPerk : public Perk {
public:
    const char* LOC_KEY() const override { return "health_perk_desc"; }
    void AddToItem(GameEntity* item, float power) const override;
};

/// Per cent of the full health regained in a second.
class HealthRegenPerk : public Perk {
public:
    const char* LOC_KEY() const override { return "health_regen_perk_desc"; }
    void AddToItem(GameEntity* item, float power) const override;
};

/// Added to the weapon's knockback.
class KnockbackPerk : public Perk {
public:
    const char* LOC_KEY() const override { return "knockback_perk_desc"; }
    void AddToItem(GameEntity* item, float power) const override;
};

/// Per cent of the damage dealt that heals.
class LifeStealPerk : public Perk {
public:
    const char* LOC_KEY() const override { return "life_steal_perk_desc"; }
    void AddToItem(GameEntity* item, float power) const override;
};

/// Per cent more speed.
class MovementSpeedPerk : public Perk {
public:
    const char* LOC_KEY() const override { return "movement_speed_perk_desc"; }
    void AddToItem(GameEntity* item, float power) const override;
};

/// Shots pass through robots, whatever the power.
class PiercingBulletsPerk : public Perk {
public:
    const char* LOC_KEY() const override { return "piercing_bullets_perk_desc"; }
    void AddToItem(GameEntity* item, float /*power*/) const override { item->setPiercingBulletsModifier(true); }
};

/// Per cent of its speed that each hit takes from the target for a moment.
class SlowingBulletsPerk : public Perk {
public:
    const char* LOC_KEY() const override { return "slowing_bullets_perk_desc"; }
    void AddToItem(GameEntity* item, float power) const override;
};

}  // namespace Corvane
