#pragma once

#include "common/names.h"
#include "engine/assets/reflected.h"
#include "entity_model/entities.h"

namespace Corvane {

/// Something that the player can do on demand. Its cooldown does not pass with time: pickups pay it off.
class Skill : public Asset {
public:
    /// The cooldown after a use, in the units that a special-fill pickup carries.
    float delay = 0;

    void Fields(FieldList& fields) override;

    /// Does not look at the cooldown, only starts it.
    virtual void Use(Contexts& contexts, GameEntity* user, GameEntity* skillEntity) const;

    /// The entity that holds this skill's cooldown; null for a skill that is not one of the player's.
    GameEntity* FindEntity(GameContext& game) const;
};

}  // namespace Corvane
