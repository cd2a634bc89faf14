/*
 * Holds what all weapons share: reading and checking their numbers, creating the item entity, and
 * rating the weapon. The ratings build on one another: GetDamage feeds GetFloatDPS, and
 * GetFloatScore goes through the virtual GetDPS, so a weapon that overrides it changes its score
 * as well.
 */
#include "gameplay/weapons/weapon.h"

#include "engine/animation/animation_clip.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/random.h"
#include "engine/scene/template.h"
#include "game_core/balance/math_functions.h"

namespace Corvane {

void Weapon::Fields(FieldList& fields) {
    EquipmentItem::Fields(fields);
    fields.Add("template", template_, "The model in its owner's hands")
        .Add("shootClip", shootClip, "Its owner's shoot animation")
        .Add("attackSound", attackSound)
        .Add("ammo", ammo, "The size of the magazine; 0 for none")
        .Add("reloadTime", reloadTime)
        .Add("range", range)
        .Add("attacksPerSecond", attacksPerSecond)
        .Add("baseDamage", baseDamage)
        .Add("criticalHitChance", criticalHitChance, "From 0 to 1")
        .Add("knockback", knockback, "How far a hit pushes")
        .Require("weaponDamageMultiplier", weaponDamageMultiplier, "Scales the damage with the level");
}

void Weapon::Validate(const ContentNode& node) const {
    // The score takes the square root of the range, which a negative one does not have.
    node.Require(range >= 0 && range <= 100, "range", "must be from 0 to 100");
    node.Require(attacksPerSecond > 0 && attacksPerSecond <= 100, "attacksPerSecond", "must be above 0, up to 100");
    node.Require(knockback >= 0 && knockback <= 10, "knockback", "must be from 0 to 10");
    // Its damage per second divides by the time to empty the magazine and reload, which a negative one may cancel.
    node.Require(reloadTime >= 0, "reloadTime", "must be 0 at least");
}

GameEntity* Weapon::Create(Contexts& contexts) {
    GameEntity* item = EquipmentItem::Create(contexts);
    item->AddWeapon(this);
    // A weapon without a magazine gets no Ammo component at all. With an Ammo of 0 it would count
    // as empty and start to reload.
    if (ammo > 0) item->AddAmmo(ammo);
    return item;
}

int Weapon::GetDamage(int level) const {
    return RoundToInt(weaponDamageMultiplier->GetValue(static_cast<float>(level)) * baseDamage);
}

float Weapon::GetFloatDPS(int level) const {
    const float whileFiring = attacksPerSecond * GetDamage(level);
    if (ammo <= 0) return whileFiring;
    // The seconds it takes to empty the magazine: 10 rounds at 5 a second last 2. With a
    // reloadTime of 3 the weapon fires for 2 seconds out of 5, so 20 damage a second while firing
    // comes to 8.
    const float firingTime = 1 / (attacksPerSecond / ammo);
    return whileFiring * (firingTime / (firingTime + reloadTime));
}

float Weapon::GetFloatScore(int level) const {
    // The root dampens the range: four times the range only doubles the score. A critical chance
    // of 0.5 multiplies it by 1.5.
    return GetDPS(level) * (criticalHitChance + 1) * std::sqrt(range) * ScoreMultiplier();
}

bool Weapon::RandomIsCritical() const { return Random::Value() < criticalHitChance; }

}  // namespace Corvane
