#pragma once

#include "entity_model/entities.h"

namespace Corvane {

/// Changes a robot's full health. It keeps its wounds, but has at least the given health left.
void ChangeMaxHealth(GameEntity& robot, float maxHealth, float leastHealth);

/// The full health that a robot's equipped armour and its health perks give.
float MaxHealthWithPerks(const GameEntity& robot);

}  // namespace Corvane
