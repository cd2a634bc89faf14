/*
 * Runs the player's skills from start-up to their effects: it keeps an entity with a cooldown for
 * each, pays cooldowns off, turns requests into Skill::Use, and brings grenades and shockwaves to
 * their end. The systems work together through entities instead of calls: use requests, special
 * fills and ring contacts arrive as components, and a reactive system picks each kind up. A
 * cooldown of 0 means ready. Order counts: the analytics system reads a request before
 * UseSkillSystem flags it for destruction, and a ring is tested for its full size before it grows.
 */
#include "gameplay/skills/skills_system.h"

#include "engine/core/time.h"
#include "gameplay/player/player_config.h"
#include "gameplay/projectiles/projectile.h"
#include "gameplay/skills/dash_systems.h"
#include "gameplay/skills/skill.h"
#include "services/analytics/analytics_service.h"

namespace Corvane {
namespace {

// Asks for both components, so that the systems sharing this group can read the cooldown of each
// member.
GameGroup& SkillEntities(Contexts& contexts) {
    return contexts.game.GetGroup(GameMatcher::AllOf(GameMatcher::Skill, GameMatcher::SkillCooldown));
}

class InitSkillsSystem final : public InitializeSystem {
public:
    explicit InitSkillsSystem(Contexts& contexts) : _contexts(contexts) {}

    void Inject(Container& container) override { container.Fill(_playerConfig); }

    void Initialize() override {
        // Skill::FindEntity later finds these entities by their skill pointer and returns the
        // first match, so a skill listed twice would have two cooldowns but be found by one.
        for (Skill* skill : _playerConfig->playerSkills) {
            GameEntity* entity = _contexts.game.CreateEntity();
            entity->AddSkill(skill);
            // Makes the skill ready from the start.
            entity->AddSkillCooldown(0);
        }
    }

private:
    Contexts& _contexts;
    PlayerConfig* _playerConfig = nullptr;
};

class ResetSkillCooldownsSystem final : public GameReactiveSystem {
public:
    explicit ResetSkillCooldownsSystem(Contexts& contexts)
        : GameReactiveSystem(contexts, {GameMatcher::Level, GameMatcher::GameState}),
          _skills(SkillEntities(contexts)) {}

private:
    // The Level trigger also fires for the player and for items, whose levels leave the cooldowns
    // alone. Only the stage's level or the change to PreGameplay resets them.
    bool Filter(GameEntity* entity) const override {
        return (entity->isStageInfo() && entity->hasLevel()) ||
               (entity->hasGameState() && entity->gameState().current == GameState::PreGameplay);
    }

    void Execute(std::span<GameEntity* const> /*entities*/) override {
        for (GameEntity* skill : _skills) skill->ReplaceSkillCooldown(0);
    }

    GameGroup& _skills;
};

class AutoExplodeGrenadeSystem final : public GameReactiveSystem {
public:
    explicit AutoExplodeGrenadeSystem(Contexts& contexts)
        : GameReactiveSystem(contexts,
                             GameMatcher::AllOf(GameMatcher::Projectile, GameMatcher::TargetPositionProgress)) {}

private:
    bool Filter(GameEntity* entity) const override {
        // Other projectiles may travel to a target position as well; the cast picks out the
        // explosive ones.
        return entity->hasProjectile() && entity->hasTargetPositionProgress() &&
               dynamic_cast<const ExplosiveProjectile*>(entity->projectile().value);
    }

    void Execute(std::span<GameEntity* const> grenades) override {
        for (GameEntity* grenade : grenades) {
            // Exactly 1 is not enough, so the grenade gets to its target position before it is
            // destroyed.
            if (grenade->targetPositionProgress().value > 1) grenade->setDestroy(true);
        }
    }
};

class UpdateSpecialFillSystem final : public GameReactiveSystem {
public:
    explicit UpdateSpecialFillSystem(Contexts& contexts)
        : GameReactiveSystem(contexts, GameMatcher::AddSpecialFill),
          _skills(SkillEntities(contexts)),
          _listeners(contexts.game.GetGroup(GameMatcher::SkillFilledListener)) {}

private:
    bool Filter(GameEntity* entity) const override { return entity->hasAddSpecialFill(); }

    void Execute(std::span<GameEntity* const> requests) override {
        for (GameEntity* request : requests) {
            // Each skill gets the full fill, not a share of it: a pickup of 5 takes up to 5 off
            // every cooldown.
            for (GameEntity* skill : _skills) Fill(skill, request->addSpecialFill().value);
            request->setDestroy(true);
        }
    }

    void Fill(GameEntity* skill, float fill) const {
        const float missing = skill->skillCooldown().value;
        // Stops at 0, so a surplus is not kept for the next use.
        skill->ReplaceSkillCooldown(std::max(missing - fill, 0.0f));
        // Listeners hear only of the step from waiting to ready. With a fill of 5, a cooldown of 3
        // drops to 0 and is reported, one of 8 drops to 3 and is not, and one that was already 0
        // stays silent.
        if (missing <= 0 || missing > fill) return;
        for (const GameEntity* entity : _listeners) {
            // An entity may hold an empty listener, which is passed over.
            if (auto* listener = entity->skillFilledListener().listener.get()) listener->OnSkillFilled(skill);
        }
    }

    GameGroup& _skills;
    GameGroup& _listeners;
};

class LogUseSkillAnalyticsSystem final : public GameReactiveSystem {
public:
    explicit LogUseSkillAnalyticsSystem(Contexts& contexts)
        : GameReactiveSystem(contexts, GameMatcher::UseSkillRequest) {}

    void Inject(Container& container) override { container.Fill(_analyticsService); }

private:
    bool Filter(GameEntity* entity) const override { return entity->hasUseSkillRequest(); }

    void Execute(std::span<GameEntity* const> requests) override {
        for (const GameEntity* request : requests) {
            // Null if no entity has this id any more; such a request is not logged.
            const GameEntity* skill = GetEntityWithId(_contexts.game, request->useSkillRequest().skillEntityId);
            if (skill) _analyticsService->LogEvent("skillUsed", "skillName", skill->skill().value->name());
        }
    }

    AnalyticsService* _analyticsService = nullptr;
};

/// Whoever sends the request has checked the cooldown.
class UseSkillSystem final : public GameReactiveSystem {
public:
    explicit UseSkillSystem(Contexts& contexts) : GameReactiveSystem(contexts, GameMatcher::UseSkillRequest) {}

private:
    bool Filter(GameEntity* entity) const override { return entity->hasUseSkillRequest(); }

    void Execute(std::span<GameEntity* const> requests) override {
        for (GameEntity* request : requests) {
            GameEntity* skill = GetEntityWithId(_contexts.game, request->useSkillRequest().skillEntityId);
            GameEntity* user = GetEntityWithId(_contexts.game, request->useSkillRequest().userEntityId);
            // A press that lands after its user fell is dropped: a fallen robot throws nothing.
            if (skill && user && !user->isKilled()) skill->skill().value->Use(_contexts, user, skill);
            // Flagged whether or not the skill was used, so a dropped press cannot take effect
            // later.
            request->setDestroy(true);
        }
    }
};

// Runs before the ring grows, so the physics step sees it once at its full size.
class DestroyShockwaveSystem final : public GameReactiveSystem {
public:
    explicit DestroyShockwaveSystem(Contexts& contexts) : GameReactiveSystem(contexts, GameMatcher::Range) {}

private:
    bool Filter(GameEntity* entity) const override { return entity->isShockwave() && entity->hasRange(); }

    void Execute(std::span<GameEntity* const> shockwaves) override {
        for (GameEntity* shockwave : shockwaves) {
            // The range compared here was set by an earlier run of SetShockwaveRangeSystem, or is
            // the 0 that the ring starts with.
            if (shockwave->range().value >= shockwave->targetRange().value) shockwave->setDestroy(true);
        }
    }
};

class SetShockwaveRangeSystem final : public GroupSystem {
public:
    explicit SetShockwaveRangeSystem(Contexts& contexts) : GroupSystem(contexts, GameMatcher::Shockwave) {}

    void Execute() override {
        for (GameEntity* shockwave : _group) {
            const float age = Time::time() - shockwave->creationTime().value;
            // The range follows from the age, not from adding steps, so uneven ticks do not change
            // the pace. With a target of 8 and a time of 0.5, an age of 0.2 gives 3.2. The clamp
            // makes an age of 0.7 give 8 and not 11.2, so the ring ends exactly on the size that
            // DestroyShockwaveSystem waits for.
            shockwave->ReplaceRange(Clamp01(age / shockwave->time().value) * shockwave->targetRange().value);
        }
    }
};

class HandleShockwaveTriggerSystem final : public GameReactiveSystem {
public:
    explicit HandleShockwaveTriggerSystem(Contexts& contexts)
        : GameReactiveSystem(contexts, GameMatcher::ShockwaveTrigger) {}

private:
    bool Filter(GameEntity* entity) const override { return entity->hasShockwaveTrigger(); }

    void Execute(std::span<GameEntity* const> contacts) override {
        for (const GameEntity* contact : contacts) {
            const GameEntity* shockwave =
                GetEntityWithId(_contexts.game, contact->shockwaveTrigger().shockwaveEntityId);
            GameEntity* other = GetEntityWithId(_contexts.game, contact->shockwaveTrigger().triggererId);
            // Either side may have gone between the contact and this run.
            if (!shockwave || !other) continue;
            // Neither team nor owner is compared, so a shot from the user's own side is destroyed
            // too.
            if (other->hasProjectile()) other->setDestroy(true);
            if (other->isEnemy()) Strike(*shockwave, *other);
        }
    }

    // The damage goes out as a request on a new entity, in the name of the ring's owner, while the
    // knockback is put on the enemy directly.
    void Strike(const GameEntity& shockwave, GameEntity& enemy) {
        GameEntity* request = _contexts.game.CreateEntity();
        request->AddDealDamageRequest(shockwave.ownerEntityId().value, enemy.id().value);
        request->AddDamage(shockwave.damage().value);

        // Normalised, so that the push is as strong at the rim as near the centre.
        const Vector3 outward = Normalized(Flattened(enemy.position().value - shockwave.position().value));
        const Vector3 present = enemy.hasKnockback() ? enemy.knockback().value : Vector3();
        // Adds to a push that is still at work: a present (2, 0, 0) and a new (3, 0, 0) make (5,
        // 0, 0).
        enemy.ReplaceKnockback(present + outward * shockwave.knockbackPower().value);
    }
};

}  // namespace

SkillsSystem::SkillsSystem(Contexts& contexts) {
    Add<InitSkillsSystem>(contexts);
    Add<ResetSkillCooldownsSystem>(contexts);
    Add<AutoExplodeGrenadeSystem>(contexts);
    Add<UpdateSpecialFillSystem>(contexts);
    Add<LogUseSkillAnalyticsSystem>(contexts);
    Add<UseSkillSystem>(contexts);
    Add<DestroyShockwaveSystem>(contexts);
    Add<SetShockwaveRangeSystem>(contexts);
    Add<HandleShockwaveTriggerSystem>(contexts);
    // Moving comes first, then ending, then making enemies solid, so that a dash whose time runs
    // out in this pass can also be wound up in it.
    Add<DashingSystem>(contexts);
    Add<DisableDashCollisionsSystem>(contexts);
    Add<EndDashingSystem>(contexts);
    Add<EnableDashCollisionsSystem>(contexts);
}

}  // namespace Corvane
