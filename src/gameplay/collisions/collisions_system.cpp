/*
 * Works off the contact requests that triggers leave as entities. Shots become damage requests,
 * are reflected or stop; pickups are picked; chests are marked as displayed and given an owner.
 * Requests are marked for destruction whether or not they have an effect, so each contact counts
 * once. The last system counts down collision intervals and is independent of the others.
 */
#include "gameplay/collisions/collisions_system.h"

#include "game_core/loop/group_system.h"
#include "gameplay/pickups/pickup.h"
#include "gameplay/player/player_config.h"
#include "gameplay/projectiles/projectile.h"
#include "gameplay/skills/dash_skill.h"
#include "gameplay/weapons/weapon.h"

namespace Corvane {
namespace {

// Accepts null, so callers can pass the result of a lookup directly.
bool IsLivingPlayer(const GameEntity* entity) { return entity && entity->isPlayer() && !entity->isKilled(); }

class HandleProjectileCollisionSystem final : public GameReactiveSystem {
public:
    explicit HandleProjectileCollisionSystem(Contexts& contexts)
        : GameReactiveSystem(contexts, GameMatcher::ProjectileCollision) {}

    void Inject(Container& container) override { container.Fill(_playerConfig); }

private:
    bool Filter(GameEntity* entity) const override { return entity->hasProjectileCollision(); }

    void Execute(std::span<GameEntity* const> requests) override {
        for (GameEntity* request : requests) {
            // Requests hold ids, and either entity may be gone by now, which makes the lookup
            // null.
            GameEntity* shot = GetEntityWithId(_contexts.game, request->projectileCollision().projectileEntityId);
            const GameEntity* other = GetEntityWithId(_contexts.game, request->projectileCollision().otherEntityId);
            // A shot meets all that it touched in its last step, also what lies beyond the robot that stops it.
            if (shot && other && !other->isKilled()) Collide(*shot, *other);
            request->setDestroy(true);
        }
    }

    void Collide(GameEntity& shot, const GameEntity& other) {
        // Something without a team, such as a wall, stops the shot and takes no damage. A member
        // of the shot's own team is passed through.
        if (!other.hasTeam()) return Stop(shot);
        if (other.team().value == shot.team().value) return;
        if (other.isPlayer() && other.isIsDashing() && _playerConfig->dashSkill->reflectProjectiles) {
            // A dashing player with a reflecting skill takes no hit: the shot now belongs to the
            // player and flies back the way it came.
            shot.ReplaceOwnerEntityId(other.id().value);
            shot.ReplaceMovementDirection(-shot.movementDirection().value);
            return;
        }
        RequestHit(shot, other);
        // The hit is requested first, so a shot that stops here has still done its damage. A
        // piercing shot flies on whatever its projectile says.
        if (!shot.isPiercingBulletsModifier() && shot.projectile().value->destroyOnEnemyCollision) Stop(shot);
    }

    void RequestHit(const GameEntity& shot, const GameEntity& defender) {
        GameEntity* request = _contexts.game.CreateEntity();
        request->AddDealDamageRequest(shot.ownerEntityId().value, defender.id().value);
        request->AddDamage(shot.damage().value);
        // The weapon adds to the shot's own power: 2 and a weapon knockback of 3 push with 5 along
        // the flight direction. A shot without a weapon pushes with its own power alone.
        float knockback = shot.knockbackPower().value;
        if (shot.hasWeapon()) {
            request->AddWeapon(shot.weapon().value);
            knockback += shot.weapon().value->knockback;
        }
        request->AddKnockback(knockback * shot.movementDirection().value);
    }

    void Stop(GameEntity& shot) {
        // The effect is optional, but the shot is destroyed either way.
        if (Template* effect = shot.projectile().value->hitVFXtemplate) {
            _contexts.game.CreateEntity()->AddHitVFXRequest(effect, shot.position().value);
        }
        shot.setDestroy(true);
    }

    PlayerConfig* _playerConfig = nullptr;
};

class HandlePickupTriggerSystem final : public GameReactiveSystem {
public:
    explicit HandlePickupTriggerSystem(Contexts& contexts) : GameReactiveSystem(contexts, GameMatcher::PickupTrigger) {}

private:
    bool Filter(GameEntity* entity) const override { return entity->hasPickupTrigger(); }

    void Execute(std::span<GameEntity* const> requests) override {
        for (GameEntity* request : requests) {
            // Marked before the checks, because the continue below would otherwise leave the
            // request behind.
            request->setDestroy(true);
            GameEntity* pickup = request->pickupTrigger().pickup.get();
            GameEntity* picker = request->pickupTrigger().picker.get();
            // A pickup already marked for destruction is skipped, so that a second contact can't
            // pick it again.
            if (!pickup || pickup->isDestroy() || !IsLivingPlayer(picker)) continue;
            Pickup& kind = *pickup->pickup().value;
            // A refused pickup stays where it is and can be tried again on a later contact.
            if (kind.CanBePicked(_contexts, pickup, picker)) kind.Pick(_contexts, pickup, picker);
        }
    }
};

class HandleChestTriggerSystem final : public GameReactiveSystem {
public:
    explicit HandleChestTriggerSystem(Contexts& contexts) : GameReactiveSystem(contexts, GameMatcher::ChestTrigger) {}

private:
    bool Filter(GameEntity* entity) const override { return entity->hasChestTrigger(); }

    void Execute(std::span<GameEntity* const> requests) override {
        const GameEntity* stage = _contexts.game.stageInfoEntity();
        // Chests react only once a room has been completed. With 0 rooms completed, or no stage,
        // the contact is used up without effect.
        const bool isPastFirstRoom = stage && stage->hasRoomsCompleted() && stage->roomsCompleted().value > 0;
        for (GameEntity* request : requests) {
            request->setDestroy(true);
            const int pickerId = request->chestTrigger().pickerEntityId;
            GameEntity* chest = GetEntityWithId(_contexts.game, request->chestTrigger().chestEntityId);
            if (!isPastFirstRoom || !chest || !IsLivingPlayer(GetEntityWithId(_contexts.game, pickerId))) continue;
            // This flag sets off the display listeners and also takes the chest out of the group
            // of untouched chests that are cleared on a room change.
            chest->setDisplayed(true);
            // OpenChestSystem hands the reward to this owner.
            chest->ReplaceOwnerEntityId(pickerId);
        }
    }
};

class UpdateCollisionIntervalSystem final : public GroupSystem {
public:
    explicit UpdateCollisionIntervalSystem(Contexts& contexts)
        : GroupSystem(contexts, GameMatcher::CollisionInterval) {}

    // Not stopped at 0: a beam adds its next interval to what is left over.
    void Execute() override {
        for (GameEntity* entity : _group) {
            // The last step may go below zero and the value then rests there: 0.01 left and a step
            // of 0.02 give -0.01.
            const float left = entity->collisionInterval().value;
            if (left > 0) entity->ReplaceCollisionInterval(left - deltaTime());
        }
    }
};

}  // namespace

CollisionsSystem::CollisionsSystem(Contexts& contexts) {
    Add<HandleProjectileCollisionSystem>(contexts);
    Add<HandlePickupTriggerSystem>(contexts);
    Add<HandleChestTriggerSystem>(contexts);
    Add<UpdateCollisionIntervalSystem>(contexts);
}

}  // namespace Corvane
