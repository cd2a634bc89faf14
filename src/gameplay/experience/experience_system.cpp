/*
 * Turns experience into levels and killed enemies into experience pickups, through three reactive
 * systems that share state by way of components. A change of experience may raise the level; the
 * new level leads to a new threshold, which the next level-up check reads.
 */
#include "gameplay/experience/experience_system.h"

#include "gameplay/experience/experience_config.h"
#include "gameplay/pickups/pickup.h"

namespace Corvane {
namespace {

/// One level a tick: what is left over wakes it again, by when the next level's threshold is known.
class LevelUpSystem final : public GameReactiveSystem {
public:
    explicit LevelUpSystem(Contexts& contexts) : GameReactiveSystem(contexts, GameMatcher::Experience) {}

private:
    bool Filter(GameEntity* entity) const override {
        return entity->hasExperience() && entity->hasLevel() && entity->hasNextLevelExperience();
    }

    void Execute(std::span<GameEntity* const> entities) override {
        for (GameEntity* entity : entities) {
            const int needed = entity->nextLevelExperience().value;
            // Meeting the threshold exactly is enough, and leaves 0. With 250 gathered and 100
            // needed, the level rises by one and 150 stays for the next check.
            if (entity->experience().value < needed) continue;
            entity->ReplaceLevel(SaturatingAdd(entity->level().value, 1));
            entity->ReplaceExperience(entity->experience().value - needed);
        }
    }
};

// Keeps the threshold in step with the level. LevelUpSystem skips an entity until this component
// exists.
class UpdateNextLevelExperienceSystem final : public GameReactiveSystem {
public:
    explicit UpdateNextLevelExperienceSystem(Contexts& contexts) : GameReactiveSystem(contexts, GameMatcher::Level) {}

    void Inject(Container& container) override { container.Fill(_config); }

private:
    bool Filter(GameEntity* entity) const override { return entity->hasLevel() && entity->hasExperience(); }

    void Execute(std::span<GameEntity* const> entities) override {
        for (GameEntity* entity : entities) {
            // The curve is asked about the level to be reached: an entity at level 3 stores the
            // cost of level 4. The saturating sum keeps the highest int from overflowing.
            entity->ReplaceNextLevelExperience(_config->GetExpForLevel(SaturatingAdd(entity->level().value, 1)));
        }
    }

    ExperienceConfig* _config = nullptr;
};

// Leaves a pickup where the enemy died, worth what the curve gives for its level. The position is
// read without a check in the filter, so a killed enemy must still have one.
class DropExpForKilledEnemySystem final : public GameReactiveSystem {
public:
    explicit DropExpForKilledEnemySystem(Contexts& contexts) : GameReactiveSystem(contexts, GameMatcher::Killed) {}

    void Inject(Container& container) override { container.Fill(_config); }

private:
    bool Filter(GameEntity* entity) const override {
        return entity->isEnemy() && entity->hasLevel() && entity->isKilled();
    }

    void Execute(std::span<GameEntity* const> enemies) override {
        for (const GameEntity* enemy : enemies) {
            _config->expPickup->Create(_contexts, enemy->position().value, 0,
                                       _config->GetExpForEnemy(enemy->level().value));
        }
    }

    ExperienceConfig* _config = nullptr;
};

}  // namespace

ExperienceSystem::ExperienceSystem(Contexts& contexts) {
    Add<LevelUpSystem>(contexts);
    Add<UpdateNextLevelExperienceSystem>(contexts);
    Add<DropExpForKilledEnemySystem>(contexts);
}

}  // namespace Corvane
