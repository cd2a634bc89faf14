/*
 * Carries out the commands that equip and level up items, and keeps the dates of the last claimed
 * and last displayed equipment in storage. A command names its entities by id, so each system
 * looks them up again and passes over those that are gone. Equipping works in two steps:
 * EquipItemSystem only moves the Equipped flag, and the UpdateEquippedItemSystem of that kind then
 * fills the owner's slot. Because the second step reacts to the flag alone, it also serves items
 * that are created already equipped.
 */
#include "gameplay/equipment/equipment_system.h"

#include "gameplay/equipment/armor_health.h"
#include "gameplay/items/armor.h"
#include "gameplay/items/rarity.h"
#include "gameplay/saving/save_keys.h"
#include "gameplay/saving/storing_system.h"
#include "services/analytics/analytics_service.h"

namespace Corvane {
namespace {

/// Null when the id names no item, as after a sale.
GameEntity* ItemWithId(const GameContext& game, int id) {
    GameEntity* item = GetEntityWithId(game, id);
    return item && item->hasEquipmentItem() ? item : nullptr;
}

// Null both for an item without an owner and for one whose owner no longer exists.
GameEntity* OwnerOf(const GameContext& game, const GameEntity& item) {
    return item.hasOwnerEntityId() ? GetEntityWithId(game, item.ownerEntityId().value) : nullptr;
}

// Loads one stored date into an entity of its own at the start. The key and the setter are
// template arguments, so a further date needs just another alias, with a matching SaveDateSystem
// to write it back.
template <const char* const& key, auto addDate>
class InitDateSystem final : public InitializeSystem {
public:
    explicit InitDateSystem(Contexts& contexts) : _contexts(contexts) {}

    void Inject(Container& container) override { container.Fill(_storageService); }
    void Initialize() override { (_contexts.game.CreateEntity()->*addDate)(_storageService->GetDate(key)); }

private:
    Contexts& _contexts;
    IStorageService* _storageService = nullptr;
};

template <const char* const& key, const auto& matcher, auto date>
class SaveDateSystem final : public StoringSystem {
public:
    explicit SaveDateSystem(Contexts& contexts) : StoringSystem(contexts, matcher) {}

private:
    bool Filter(GameEntity* entity) const override { return entity->HasComponent(matcher.index); }

    void Execute(std::span<GameEntity* const> entities) override {
        // There is one key for each kind of date, so one entity is written even if several have
        // changed.
        _storageService->SetDate(key, (entities.front()->*date)().value);
    }
};

using InitLastEquipmentItemClaimedTimeSystem =
    InitDateSystem<SaveKeys::lastEquipmentItemClaimedTime, &GameEntity::AddLastEquipmentItemClaimedTime>;
using InitLastEquipmentDisplayedTimeSystem =
    InitDateSystem<SaveKeys::lastEquipmentDisplayedTime, &GameEntity::AddLastEquipmentDisplayedTime>;
using SaveLastEquipmentItemClaimedTimeSystem =
    SaveDateSystem<SaveKeys::lastEquipmentItemClaimedTime, GameMatcher::LastEquipmentItemClaimedTime,
                   &GameEntity::lastEquipmentItemClaimedTime>;
using SaveLastEquipmentDisplayedTimeSystem =
    SaveDateSystem<SaveKeys::lastEquipmentDisplayedTime, GameMatcher::LastEquipmentDisplayedTime,
                   &GameEntity::lastEquipmentDisplayedTime>;

/// Reports what a command is about to do to an item.
class LogItemAnalyticsSystem : public GameReactiveSystem {
public:
    void Inject(Container& container) override { container.Fill(_analyticsService); }

protected:
    using GameReactiveSystem::GameReactiveSystem;

    // The level is reported just when the caller passes one. The parameter list is a member that
    // is assigned anew for each event, so nothing is left over from the event before.
    void LogEvent(std::string_view name, const GameEntity& item, std::optional<int> level = {}) {
        const EquipmentItem& asset = *item.equipmentItem().value;
        // The typeid is taken from a reference, not from a pointer, so it names the actual class
        // of the item rather than EquipmentItem.
        _parameters = {{"itemType", "Corvane." + TypeName(typeid(asset))}, {"itemName", asset.name()}};
        if (level) _parameters.emplace_back("itemLevel", *level);
        _parameters.emplace_back("itemRarity", item.rarity().value->name());
        _analyticsService->LogEvent(name, _parameters);
    }

private:
    AnalyticsService* _analyticsService = nullptr;
    EventProperties _parameters;
};

class LogPlayerItemEquippedAnalyticsSystem final : public LogItemAnalyticsSystem {
public:
    explicit LogPlayerItemEquippedAnalyticsSystem(Contexts& contexts)
        : LogItemAnalyticsSystem(contexts, GameMatcher::EquipItemCommand) {}

private:
    bool Filter(GameEntity* entity) const override { return entity->hasEquipItemCommand(); }

    void Execute(std::span<GameEntity* const> commands) override {
        for (const GameEntity* command : commands) {
            const GameEntity* owner = GetEntityWithId(_contexts.game, command->equipItemCommand().ownerEntityId);
            const GameEntity* item = ItemWithId(_contexts.game, command->equipItemCommand().itemEntityId);
            // Other owners can be sent the same command, but just the player's choices are
            // reported.
            if (item && owner && owner->isPlayer()) LogEvent("itemEquipped", *item);
        }
    }
};

class EquipItemSystem final : public GameReactiveSystem {
public:
    explicit EquipItemSystem(Contexts& contexts) : GameReactiveSystem(contexts, GameMatcher::EquipItemCommand) {}

private:
    bool Filter(GameEntity* entity) const override { return entity->hasEquipItemCommand(); }

    void Execute(std::span<GameEntity* const> commands) override {
        for (const GameEntity* command : commands) {
            GameEntity* owner = GetEntityWithId(_contexts.game, command->equipItemCommand().ownerEntityId);
            GameEntity* item = ItemWithId(_contexts.game, command->equipItemCommand().itemEntityId);
            if (item && owner && owner->hasEquipment()) EquipItem(*owner, *item);
        }
    }

    // The flag is taken from all items of the type, perhaps including this one, and given to this
    // one last. Equipping an item that is already worn therefore leaves it worn.
    static void EquipItem(GameEntity& owner, GameEntity& item) {
        const auto type = item.equipmentItem().value->EquipmentType();
        for (const EntityRef& other : owner.equipment().items) {
            if (other->equipmentItem().value->EquipmentType() == type) other->setEquipped(false);
        }
        item.setEquipped(true);
        // The flags sit on the items and the owner's list itself stays the same, so its listeners
        // have to be told.
        owner.NotifyEquipmentChanged();
    }
};

class LogEquipmentItemLeveledUpAnalyticsSystem final : public LogItemAnalyticsSystem {
public:
    explicit LogEquipmentItemLeveledUpAnalyticsSystem(Contexts& contexts)
        : LogItemAnalyticsSystem(contexts, GameMatcher::LevelUpEquipmentItemCommand) {}

private:
    bool Filter(GameEntity* entity) const override { return entity->hasLevelUpEquipmentItemCommand(); }

    void Execute(std::span<GameEntity* const> commands) override {
        for (const GameEntity* command : commands) {
            const GameEntity* item = ItemWithId(_contexts.game, command->levelUpEquipmentItemCommand().itemEntityId);
            // This runs before the level is raised, so the new level is worked out here: an item
            // at level 4 is reported with 5. SaturatingAdd matches the sum in LevelUp and does not
            // overflow at the highest int.
            if (item) LogEvent("equipmentItemLeveledUp", *item, SaturatingAdd(item->level().value, 1));
        }
    }
};

/// Whoever sends the command has checked that the player can pay.
class LevelUpEquipmentItemSystem final : public GameReactiveSystem {
public:
    explicit LevelUpEquipmentItemSystem(Contexts& contexts)
        : GameReactiveSystem(contexts, GameMatcher::LevelUpEquipmentItemCommand) {}

private:
    bool Filter(GameEntity* entity) const override { return entity->hasLevelUpEquipmentItemCommand(); }

    void Execute(std::span<GameEntity* const> commands) override {
        for (const GameEntity* command : commands) {
            GameEntity* item = ItemWithId(_contexts.game, command->levelUpEquipmentItemCommand().itemEntityId);
            GameEntity* owner = item ? OwnerOf(_contexts.game, *item) : nullptr;
            if (!owner) continue;
            if (!owner->isPlayer()) return;
            LevelUp(*owner, *item);
        }
    }

    void LevelUp(GameEntity& owner, GameEntity& item) {
        const int level = item.level().value;
        // The price is that of leaving the present level, so it is read before the level changes:
        // going from 3 to 4 costs GetUpgradeCost(3). A negative request takes the coins away.
        _contexts.game.CreateEntity()->AddAddCoinsRequest(-item.equipmentItem().value->GetUpgradeCost(level));
        item.ReplaceLevel(SaturatingAdd(level, 1));
        // Armor that is not worn does not affect health. For the worn one this has to follow
        // ReplaceLevel, since MaxHealthWithPerks reads the level from the item. A player with 60
        // of 100 whose maximum grows to 120 then has 80.
        if (owner.hasEquippedArmor() && owner.equippedArmor().value == &item) {
            ChangeMaxHealth(owner, MaxHealthWithPerks(owner), 0);
        }
    }
};

/// Makes a newly flagged item of one kind its owner's equipped one, and takes the flag from the one before.
template <const auto& kind, const auto& slot, auto equipped, auto replaceEquipped>
class UpdateEquippedItemSystem final : public GameReactiveSystem {
public:
    explicit UpdateEquippedItemSystem(Contexts& contexts) : GameReactiveSystem(contexts, GameMatcher::Equipped) {}

private:
    bool Filter(GameEntity* entity) const override { return entity->HasComponent(kind.index); }

    void Execute(std::span<GameEntity* const> items) override {
        // If two items of one kind are flagged in the same tick, the first fills the slot, then
        // the second takes its flag and the slot, so the last one wins.
        for (GameEntity* item : items) {
            GameEntity* owner = OwnerOf(_contexts.game, *item);
            // An earlier item of this run may have taken the flag.
            if (!owner || !item->isEquipped()) continue;
            GameEntity* previous = owner->HasComponent(slot.index) ? (owner->*equipped)().value.get() : nullptr;
            // The comparison matters when the worn item is flagged anew: without it, the item
            // would lose its own flag.
            if (previous && previous != item) previous->setEquipped(false);
            (owner->*replaceEquipped)(item);
        }
    }
};

using UpdateEquippedArmorSystem =
    UpdateEquippedItemSystem<GameMatcher::Armor, GameMatcher::EquippedArmor, &GameEntity::equippedArmor,
                             &GameEntity::ReplaceEquippedArmor>;
using UpdateEquippedWeaponSystem =
    UpdateEquippedItemSystem<GameMatcher::Weapon, GameMatcher::EquippedWeapon, &GameEntity::equippedWeapon,
                             &GameEntity::ReplaceEquippedWeapon>;

}  // namespace

// The two logging systems stand before the systems that carry out the same commands, as they
// report the state before the change. The slots are updated after EquipItemSystem has moved the
// flags, and the dates are saved last.
EquipmentSystem::EquipmentSystem(Contexts& contexts) {
    Add<InitLastEquipmentItemClaimedTimeSystem>(contexts);
    Add<InitLastEquipmentDisplayedTimeSystem>(contexts);
    Add<LogPlayerItemEquippedAnalyticsSystem>(contexts);
    Add<EquipItemSystem>(contexts);
    Add<LogEquipmentItemLeveledUpAnalyticsSystem>(contexts);
    Add<LevelUpEquipmentItemSystem>(contexts);
    Add<UpdateEquippedArmorSystem>(contexts);
    Add<UpdateEquippedWeaponSystem>(contexts);
    Add<SaveLastEquipmentItemClaimedTimeSystem>(contexts);
    Add<SaveLastEquipmentDisplayedTimeSystem>(contexts);
}

// An item that has lost its flag is passed over, so a swap of armor changes the owner's health
// once, for the new piece.
bool ChangeHealthOnEquippedArmorChangedSystem::Filter(GameEntity* entity) const {
    return entity->isEquipped() && entity->hasArmor() && entity->hasLevel();
}

void ChangeHealthOnEquippedArmorChangedSystem::Execute(std::span<GameEntity* const> items) {
    for (const GameEntity* item : items) {
        GameEntity* owner = OwnerOf(_contexts.game, *item);
        // At least 1 health is left, so changing armor cannot kill: with 20 of 100 left, armor
        // that gives 70 would lead to -10, and the owner keeps 1.
        if (owner) ChangeMaxHealth(*owner, static_cast<float>(item->armor().value->GetHealth(item->level().value)), 1);
    }
}

}  // namespace Corvane
