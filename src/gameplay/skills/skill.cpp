#include "gameplay/skills/skill.h"

#include "engine/assets/fields.h"

namespace Corvane {

void Skill::Fields(FieldList& fields) { fields.Add("delay", delay, "The fill that it takes to be ready again"); }

void Skill::Use(Contexts& /*contexts*/, GameEntity* /*user*/, GameEntity* skillEntity) const {
    // A swipe dashes also for a player that was given no dash skill, which then has no cooldown to restart.
    if (skillEntity) skillEntity->ReplaceSkillCooldown(delay);
}

GameEntity* Skill::FindEntity(GameContext& game) const {
    for (GameEntity* entity : game.GetGroup(GameMatcher::Skill)) {
        if (entity->skill().value == this) return entity;
    }
    return nullptr;
}

}  // namespace Corvane
