/*
 * Works out a robot's full health and carries its wounds over when that changes.
 */
#include "gameplay/equipment/armor_health.h"

#include "gameplay/items/armor.h"

namespace Corvane {

// With 60 of 100 left, a new maximum of 150 gives 110, and one of 30 gives leastHealth instead of
// -10. A robot without health yet starts full.
void ChangeMaxHealth(GameEntity& robot, float maxHealth, float leastHealth) {
    const float health = robot.hasHealth() ? robot.health().value : 0;
    const float missing = robot.hasMaxHealth() ? robot.maxHealth().value - health : 0;
    robot.ReplaceMaxHealth(maxHealth);
    robot.ReplaceHealth(std::max(std::min(maxHealth - missing, maxHealth), leastHealth));
}

// The bonus is a percentage: 20 multiplies the armor's health by 1.2.
float MaxHealthWithPerks(const GameEntity& robot) {
    const EntityRef& armor = robot.equippedArmor().value;
    const float bonus = robot.hasHealthModifierSources() ? robot.healthModifierSources().totalValue() : 0;
    return (bonus * 0.01f + 1) * static_cast<float>(armor->armor().value->GetHealth(armor->level().value));
}

}  // namespace Corvane
