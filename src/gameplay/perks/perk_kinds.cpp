/*
 * Adds a perk's value to the matching modifier component of an item. Each method reads the present
 * value, or 0 when the item has no such component yet, and writes back the sum with the value that
 * GetModifierValue finds for the power. Perks of one kind therefore stack, and a second call for
 * the same perk entry counts it twice, so a caller must make one call for each entry.
 */
#include "gameplay/perks/perk_kinds.h"

namespace Corvane {

// With a range of 10 to 30, a power of 0.5 adds 20; a second entry of power 1 adds 30 and brings
// the item to 50.
void BurningBulletsPerk::AddToItem(GameEntity* item, float power) const {
    const float present = item->hasBurningBulletsModifier() ? item->burningBulletsModifier().value : 0;
    item->ReplaceBurningBulletsModifier(present + GetModifierValue(power));
}

void CriticalChancePerk::AddToItem(GameEntity* item, float power) const {
    const float present = item->hasCriticalChanceModifier() ? item->criticalChanceModifier().value : 0;
    item->ReplaceCriticalChanceModifier(present + GetModifierValue(power));
}

void CriticalDamagePerk::AddToItem(GameEntity* item, float power) const {
    const float present = item->hasCriticalDamageModifier() ? item->criticalDamageModifier().value : 0;
    item->ReplaceCriticalDamageModifier(present + GetModifierValue(power));
}

void DamagePerk::AddToItem(GameEntity* item, float power) const {
    const float present = item->hasDamageModifier() ? item->damageModifier().value : 0;
    item->ReplaceDamageModifier(present + GetModifierValue(power));
}

// The owner of the item later gets a component of this same type, holding the sum over its
// equipped items.
void FireRangePerk::AddToItem(GameEntity* item, float power) const {
    const float present = item->hasFireRangeModifier() ? item->fireRangeModifier().value : 0;
    item->ReplaceFireRangeModifier(present + GetModifierValue(power));
}

void FireRatioPerk::AddToItem(GameEntity* item, float power) const {
    const float present = item->hasFireRatioModifier() ? item->fireRatioModifier().value : 0;
    item->ReplaceFireRatioModifier(present + GetModifierValue(power));
}

void HealthPerk::AddToItem(GameEntity* item, float power) const {
    const float present = item->hasHealthModifier() ? item->healthModifier().value : 0;
    item->ReplaceHealthModifier(present + GetModifierValue(power));
}

// The sum stays in per cent here; ApplyHealthRegenSystem scales it by 0.01, the full health and
// the frame time.
void HealthRegenPerk::AddToItem(GameEntity* item, float power) const {
    const float present = item->hasHealthRegenModifier() ? item->healthRegenModifier().value : 0;
    item->ReplaceHealthRegenModifier(present + GetModifierValue(power));
}

void KnockbackPerk::AddToItem(GameEntity* item, float power) const {
    const float present = item->hasKnockbackModifier() ? item->knockbackModifier().value : 0;
    item->ReplaceKnockbackModifier(present + GetModifierValue(power));
}

void LifeStealPerk::AddToItem(GameEntity* item, float power) const {
    const float present = item->hasLifeStealModifier() ? item->lifeStealModifier().value : 0;
    item->ReplaceLifeStealModifier(present + GetModifierValue(power));
}

// Kept in per cent, since UpdateMovementSpeedPerkSystem multiplies by 0.01 before it scales the
// armour's speed.
void MovementSpeedPerk::AddToItem(GameEntity* item, float power) const {
    const float present = item->hasMovementSpeedModifier() ? item->movementSpeedModifier().value : 0;
    item->ReplaceMovementSpeedModifier(present + GetModifierValue(power));
}

void SlowingBulletsPerk::AddToItem(GameEntity* item, float power) const {
    const float present = item->hasSlowingBulletsModifier() ? item->slowingBulletsModifier().value : 0;
    item->ReplaceSlowingBulletsModifier(present + GetModifierValue(power));
}

}  // namespace Corvane
