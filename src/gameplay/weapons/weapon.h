#pragma once

#include "gameplay/items/equipment_item.h"

namespace Corvane {

namespace Engine {
class AnimationClip;
}

/// The numbers of a weapon, and what one attack with it does.
class Weapon : public EquipmentItem {
public:
    Template* template_ = nullptr;
    AnimationClip* shootClip = nullptr;
    AudioClip* attackSound = nullptr;
    int ammo = 0;
    float reloadTime = 0;
    float range = 0;
    float attacksPerSecond = 1;
    int baseDamage = 0;
    float criticalHitChance = 0;
    float knockback = 0;
    MathFunction* weaponDamageMultiplier = nullptr;

    void Fields(FieldList& fields) override;
    void Validate(const ContentNode& node) const override;

    GameEntity* Create(Contexts& contexts) override;
    std::string GetStatString() const override { return "DMG"; }
    float GetStatValue(int level) const override { return GetDPS(level); }
    Corvane::EquipmentType EquipmentType() const override { return Corvane::EquipmentType::Weapon; }

    /// The weapon is the attacker's equipped item of this kind. The defender may be null.
    virtual void Attack(Contexts& contexts, GameEntity* attacker, Vector3 aimTargetPosition, GameEntity* weapon,
                        GameEntity* defender) = 0;
    /// How fast an attack travels, for aiming ahead: 0 for no lead, the largest float for one that arrives at once.
    virtual float GetTargetReachSpeed() const = 0;
    virtual float ScoreMultiplier() const = 0;
    virtual float GetDPS(int level) const { return GetFloatDPS(level); }
    /// What it adds to the price of an enemy in a wave's budget.
    virtual int GetScore(int level) const { return TruncateToInt(GetFloatScore(level)); }
    /// The target may be null.
    virtual void StartAiming(Contexts& /*contexts*/, GameEntity* /*attacker*/, GameEntity* /*target*/) {}

    int GetDamage(int level) const;
    /// Damage per second of a single shot or blow, reloading included.
    float GetFloatDPS(int level) const;
    float GetFloatScore(int level) const;
    bool RandomIsCritical() const;
};

}  // namespace Corvane
