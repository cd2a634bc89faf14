/*
 * Carries out the end of entities in a fixed order of systems. Those that react to Destroy or
 * Killed first flag dependent entities, spawn effects and play sounds while the dying entity still
 * has its components. DestroySystem then destroys whatever is flagged, including what the earlier
 * systems have just added. The check of life durations comes last and only sets flags, which the
 * next pass acts on.
 */
#include "game_core/destruction/destroy_systems.h"

#include "common/pools/object_pool_service.h"
#include "common/sound/sound_player.h"
#include "engine/core/time.h"
#include "game_core/destruction/destruction_template_view.h"
#include "game_core/loop/group_system.h"
#include "game_core/views/view_systems.h"

namespace Corvane {
namespace {

// The reference is tested first because the indicator may already be gone when its owner ends.
void FlagForDestruction(const EntityRef& entity) {
    if (entity) entity->setDestroy(true);
}

class DestroyArtilleryAttackIndicatorSystem final : public GameReactiveSystem {
public:
    explicit DestroyArtilleryAttackIndicatorSystem(Contexts& contexts)
        : GameReactiveSystem(contexts, GameMatcher::Destroy) {}

private:
    bool Filter(GameEntity* entity) const override {
        return entity->isDestroy() && entity->hasArtilleryAttackIndicator();
    }

    // Only the flag is set here. DestroySystem, later in the same feature, ends the indicator in
    // the usual way.
    void Execute(std::span<GameEntity* const> entities) override {
        for (GameEntity* entity : entities) FlagForDestruction(entity->artilleryAttackIndicator().value);
    }
};

class SpawnDestructionEffectSystem final : public GameReactiveSystem {
public:
    explicit SpawnDestructionEffectSystem(Contexts& contexts)
        : GameReactiveSystem(contexts, GameMatcher::AllOf(GameMatcher::Killed, GameMatcher::DestructionTemplate)) {}

    void Inject(Container& container) override { container.Fill(_objectPoolService); }

private:
    // Reacts to Killed and not to Destroy, so an entity that is removed without being killed
    // leaves no effect.
    bool Filter(GameEntity* entity) const override { return entity->isKilled() && entity->hasDestructionTemplate(); }

    void Execute(std::span<GameEntity* const> entities) override {
        for (GameEntity* entity : entities) {
            const auto& effects = entity->destructionTemplate();
            // The explosion effect needs both the flag on the entity and a template of its own; a
            // death by explosion without such a template falls back to the normal effect.
            const Template* source =
                entity->isExplosionDamage() && effects.explosion ? effects.explosion : effects.normal;
            SceneObject& effect =
                _objectPoolService->Create(*source, entity->position().value, Yaw(entity->rotation().value));
            // An effect without this behaviour returns itself.
            if (auto* view = effect.Find<DestructionTemplateView>()) {
                // The callback holds this system and the effect without owning them, so the system
                // must outlive the wait. The view stops the pending call when it is disabled
                // first.
                view->SetAndInvokeDestroyAction([this, &effect] { _objectPoolService->Destroy(effect); });
            }
        }
    }

    IObjectPoolService* _objectPoolService = nullptr;
};

class PlayDestructionSoundSystem final : public GameReactiveSystem {
public:
    explicit PlayDestructionSoundSystem(Contexts& contexts)
        : GameReactiveSystem(contexts, GameMatcher::AllOf(GameMatcher::Killed, GameMatcher::DestructionSound)) {}

    void Inject(Container& container) override { _soundPlayer = &container.Resolve<SoundPlayer>("Ingame"); }

private:
    // Tested again at execution, because the entity may have lost a component since it was
    // collected.
    bool Filter(GameEntity* entity) const override { return entity->isKilled() && entity->hasDestructionSound(); }

    void Execute(std::span<GameEntity* const> entities) override {
        for (GameEntity* entity : entities) _soundPlayer->PlayClip(entity->destructionSound().value, true);
    }

    Ref<SoundPlayer> _soundPlayer;
};

/// Takes the items of one kind along with their destroyed owner: the spare ones too, and whether it was killed or not.
class DestroyOwnedItemsSystem : public GameReactiveSystem {
protected:
    // The group leaves Destroy out of its matcher, so flagging an item in Execute does not change
    // the group that is being walked.
    DestroyOwnedItemsSystem(Contexts& contexts, const ComponentMatcher<GameEntity>& kind)
        : GameReactiveSystem(contexts, GameMatcher::Destroy),
          _items(contexts.game.GetGroup(
              GameMatcher::AllOf(GameMatcher::EquipmentItem, GameMatcher::OwnerEntityId, kind))) {}

private:
    bool Filter(GameEntity* entity) const override {
        // Narrows the destroyed entities to those that can own equipment, which spares the walk
        // over all items when, say, only an indicator ends.
        return entity->isDestroy() &&
               (entity->isEnemy() || entity->isTurret() || entity->hasEquippedWeapon() || entity->hasEquippedArmor());
    }

    void Execute(std::span<GameEntity* const> owners) override {
        for (GameEntity* item : _items) {
            const int ownerId = item->ownerEntityId().value;
            // Items name their owner by id and not by pointer. With owners 4 and 7 in the batch,
            // an item of owner 7 is flagged and one of owner 9 is left. Every owner that passes
            // the filter must have an id.
            const auto isOwner = [ownerId](const GameEntity* owner) { return owner->id().value == ownerId; };
            if (std::ranges::any_of(owners, isOwner)) item->setDestroy(true);
        }
    }

    GameGroup& _items;
};

class DestroyEquippedWeaponSystem final : public DestroyOwnedItemsSystem {
public:
    explicit DestroyEquippedWeaponSystem(Contexts& contexts) : DestroyOwnedItemsSystem(contexts, GameMatcher::Weapon) {}
};

class DestroyEquippedArmorSystem final : public DestroyOwnedItemsSystem {
public:
    explicit DestroyEquippedArmorSystem(Contexts& contexts) : DestroyOwnedItemsSystem(contexts, GameMatcher::Armor) {}
};

class DestroySystem final : public GameReactiveSystem {
public:
    explicit DestroySystem(Contexts& contexts) : GameReactiveSystem(contexts, GameMatcher::Destroy) {}

private:
    bool Filter(GameEntity* entity) const override { return entity->isDestroy(); }

    void Execute(std::span<GameEntity* const> entities) override {
        // The components are gone after this call, so a system that reads a dying entity has to be
        // added before this one.
        for (GameEntity* entity : entities) entity->Destroy();
    }
};

// Runs after DestroySystem, so every system sees such an entity flagged for one tick.
class DestroyLifeDurationLimitedEntitesSystem final : public GroupSystem {
public:
    explicit DestroyLifeDurationLimitedEntitesSystem(Contexts& contexts)
        : GroupSystem(contexts, GameMatcher::AllOf(GameMatcher::LifeDurationLimit, GameMatcher::CreationTime)) {}

    void Execute() override {
        for (GameEntity* entity : _group) {
            // The limit itself is still within the life: an entity created at 10 with a limit of 3
            // is flagged in the first tick whose time is past 13.
            if (Time::time() > entity->creationTime().value + entity->lifeDurationLimit().value)
                entity->setDestroy(true);
        }
    }
};

}  // namespace

// The order of these calls is the order of execution. The item systems must precede DestroySystem,
// since they read the ids of the owners that it destroys.
DestroySystems::DestroySystems(Contexts& contexts) {
    Add<DestroyArtilleryAttackIndicatorSystem>(contexts);
    Add<SpawnDestructionEffectSystem>(contexts);
    Add<PlayDestructionSoundSystem>(contexts);
    Add<DestroyViewSystem>(contexts);
    Add<DestroyEquippedWeaponSystem>(contexts);
    Add<DestroyEquippedArmorSystem>(contexts);
    Add<DestroySystem>(contexts);
    Add<DestroyLifeDurationLimitedEntitesSystem>(contexts);
}

}  // namespace Corvane
