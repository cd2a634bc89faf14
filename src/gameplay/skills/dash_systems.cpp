/*
 * Moves dashing entities, winds up their dashes and lets the player pass through enemies
 * meanwhile. DashingSystem advances the dash time; once that reaches the duration,
 * EndDashingSystem removes what DashSkill has added, and the cleared flag in turn makes
 * EnableDashCollisionsSystem restore the contact.
 */
#include "gameplay/skills/dash_systems.h"

#include "common/behaviours/component_cache.h"
#include "engine/core/curve.h"
#include "engine/physics/physics.h"
#include "game_core/movement/entity_mover.h"
#include "gameplay/skills/skill.h"

namespace Corvane {
namespace {

void SetPlayerMeetsEnemies(bool doMeet) {
    // Switches whole layers, not a single entity.
    Physics::SetLayersMeet(Layer::Named("Player"), Layer::Named("Enemies"), doMeet);
}

}  // namespace

void DashingSystem::Inject(Container& container) { container.Fill(_componentCache); }

void DashingSystem::Execute() {
    for (GameEntity* entity : _group) {
        const Curve& curve = *entity->dashCurve().value;
        const float duration = entity->dashDuration().value;
        const float before = entity->dashTime().value;
        const float after = before + deltaTime();
        // The curve gives the share of the way covered so far, so a step is the difference of two
        // readings. On a straight curve, going from 0.1 to 0.2 of 0.4 seconds gives 0.5 - 0.25 =
        // 0.25, which is 1.25 units of a distance of 5.
        const float progress = curve.Evaluate(after / duration) - curve.Evaluate(before / duration);
        entity->ReplaceDashTime(after);
        EntityMover::MoveEntity(entity, progress * entity->dashDirection().value * entity->dashDistance().value,
                                *_componentCache, _contexts);
    }
}

bool EndDashingSystem::Filter(GameEntity* entity) const {
    return entity->isIsDashing() && entity->hasDashTime() && entity->dashTime().value >= entity->dashDuration().value;
}

void EndDashingSystem::Execute(std::span<GameEntity* const> entities) {
    for (GameEntity* entity : entities) {
        entity->setIsDashing(false);
        entity->RemoveDashDirection();
        entity->RemoveDashDistance();
        entity->RemoveDashDuration();
        entity->RemoveDashCurve();
        entity->RemoveDashTime();
        entity->setMoveBlocked(false);
        entity->setIgnoreDamage(false);

        if (!entity->hasOnDashFinishedSkill()) continue;
        // Comes after the clean-up, because a chained DashSkill returns at once while the flag is
        // set and adds the same components anew.
        const Skill* next = entity->onDashFinishedSkill().value;
        if (GameEntity* skillEntity = next->FindEntity(_contexts.game)) next->Use(_contexts, entity, skillEntity);
    }
}

void DisableDashCollisionsSystem::Execute(std::span<GameEntity* const> /*entities*/) { SetPlayerMeetsEnemies(false); }

void EnableDashCollisionsSystem::Execute(std::span<GameEntity* const> /*entities*/) { SetPlayerMeetsEnemies(true); }

void EnableDashCollisionsSystem::TearDown() { SetPlayerMeetsEnemies(true); }

}  // namespace Corvane
