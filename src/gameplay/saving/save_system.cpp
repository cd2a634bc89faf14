/*
 * Mirrors the player's level, experience, coins, stage and equipment into the storage service as
 * the components change, and writes the store out on request. The storing systems filter for the
 * player, the stage info or owned items and set a value under a key from SaveKeys; they do not ask
 * for a write themselves. Writing goes through the SaveRequest flag in the game context: a
 * finished wave raises it here, and one system calls Save and lowers it again. The equipped armour
 * and weapon are stored as positions, which mean something only together with the stored equipment
 * list.
 */
#include "gameplay/saving/save_system.h"

#include "common/logging/cvn_logger.h"
#include "gameplay/items/equipment_item_info.h"
#include "gameplay/saving/save_keys.h"
#include "gameplay/saving/storing_system.h"

namespace Corvane {
namespace {

class SaveOnWaveFinishedSystem final : public GameReactiveSystem {
public:
    explicit SaveOnWaveFinishedSystem(Contexts& contexts) : GameReactiveSystem(contexts, GameMatcher::Destroy) {}

private:
    // Other entities, such as grenades, are flagged for destruction too, so the wave flag is what
    // makes this the end of a wave.
    bool Filter(GameEntity* entity) const override { return entity->isWave() && entity->isDestroy(); }
    void Execute(std::span<GameEntity* const> /*entities*/) override { _contexts.game.setSaveRequest(true); }
};

class HandleSaveRequestSystem final : public StoringSystem {
public:
    explicit HandleSaveRequestSystem(Contexts& contexts) : StoringSystem(contexts, GameMatcher::SaveRequest) {}

private:
    // Only a raised flag passes, so lowering it in Execute cannot lead to another save.
    bool Filter(GameEntity* entity) const override { return entity->flagSaveRequest(); }

    void Execute(std::span<GameEntity* const> /*entities*/) override {
        _storageService->Save();
        // Requests raised before this point share the one write; lowering the flag lets a later
        // one be raised anew.
        _contexts.game.setSaveRequest(false);
    }
};

class SavePlayerLevelSystem final : public StoringSystem {
public:
    explicit SavePlayerLevelSystem(Contexts& contexts) : StoringSystem(contexts, GameMatcher::Level) {}

private:
    // Items and the stage info carry a level as well, and theirs must not land under the player's
    // key.
    bool Filter(GameEntity* entity) const override { return entity->isPlayer() && entity->hasLevel(); }

    void Execute(std::span<GameEntity* const> entities) override {
        // Reading only the first entity relies on there being a single player.
        _storageService->SetInt(SaveKeys::playerLevel, entities.front()->level().value);
    }
};

class SavePlayerExperienceSystem final : public StoringSystem {
public:
    explicit SavePlayerExperienceSystem(Contexts& contexts) : StoringSystem(contexts, GameMatcher::Experience) {}

private:
    bool Filter(GameEntity* entity) const override { return entity->isPlayer() && entity->hasExperience(); }

    // However many changes came before, one SetInt stores the present total: going from 10 by way
    // of 12 to 15 stores 15.
    void Execute(std::span<GameEntity* const> entities) override {
        _storageService->SetInt(_key, entities.front()->experience().value);
    }

    // Kept, so that picking up an orb allocates nothing.
    const std::string _key = SaveKeys::playerExperience;
};

class SavePlayerCoinsSystem final : public StoringSystem {
public:
    explicit SavePlayerCoinsSystem(Contexts& contexts) : StoringSystem(contexts, GameMatcher::Coins) {}

private:
    bool Filter(GameEntity* entity) const override { return entity->isPlayer() && entity->hasCoins(); }

    void Execute(std::span<GameEntity* const> entities) override {
        _storageService->SetInt(SaveKeys::playerCoins, entities.front()->coins().value);
    }
};

class SavePlayerStageSystem final : public StoringSystem {
public:
    explicit SavePlayerStageSystem(Contexts& contexts) : StoringSystem(contexts, GameMatcher::Level) {}

private:
    // The stage number is the level of the stage-info entity, so this shares its trigger with the
    // player's level and only the filters tell them apart.
    bool Filter(GameEntity* entity) const override { return entity->isStageInfo() && entity->hasLevel(); }

    void Execute(std::span<GameEntity* const> entities) override {
        _storageService->SetInt(SaveKeys::stage, entities.front()->level().value);
    }
};

// A new item may be listed a tick before it has rolled its perks, hence that trigger.
class SavePlayerEquipmentSystem final : public StoringSystem {
public:
    explicit SavePlayerEquipmentSystem(Contexts& contexts)
        : StoringSystem(contexts,
                        {GameMatcher::Equipment, GameMatcher::Equipped, GameMatcher::Level, GameMatcher::Perks}) {}

private:
    // An item must have an owner to pass, because Execute reads the owner's id of whatever is not
    // the player.
    bool Filter(GameEntity* entity) const override {
        if (entity->isPlayer()) return entity->hasEquipment();
        return entity->hasEquipmentItem() && entity->hasOwnerEntityId();
    }

    void Execute(std::span<GameEntity* const> entities) override {
        const GameEntity* player = _contexts.game.playerEntity();
        // A changed item alone can lead here, so the filter does not promise that a player with a
        // list exists.
        if (!player || !player->hasEquipment()) {
            return CvnLogger::LogError("There is no player with equipment, so the equipment cannot be saved");
        }
        const int owner = player->id().value;
        // Items of other owners, such as a turret's weapon, give no reason to rewrite the list.
        // With a player of id 7, a batch of items owned by 9 stops here, while a single one owned
        // by 7 is enough to go on. The player is tested first, as the filter does not ask it for
        // an owner.
        if (std::ranges::none_of(entities, [&](const GameEntity* entity) {
                return entity->isPlayer() || entity->ownerEntityId().value == owner;
            })) {
            return;
        }
        // The whole list is written anew, in its present order, which the positions of the
        // equipped items refer to.
        const EquipmentItemInfoList list(player->equipment().items);
        _storageService->SetString(SaveKeys::playerEquipment, list.ToJson());
    }
};

// Needs an owner with equipment. The third item of the list gives 2, and an item that is not in
// the list gives -1, which the callers store as it is.
int PositionInEquipment(const GameEntity& owner, const EntityRef& item) {
    const std::vector<EntityRef>& items = owner.equipment().items;
    const auto found = std::find(items.begin(), items.end(), item);
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

// Flagging an item replaces its owner's equipped one earlier in the tick, so these two watch only the player.
class SavePlayerEquippedArmorSystem final : public StoringSystem {
public:
    // Execute reads both the list and the armour, so the matcher asks for both. The list matters
    // even when the armour stays the same, since its position can shift.
    explicit SavePlayerEquippedArmorSystem(Contexts& contexts)
        : StoringSystem(contexts,
                        GameMatcher::AllOf(GameMatcher::Player, GameMatcher::Equipment, GameMatcher::EquippedArmor)) {}

private:
    void Execute(std::span<GameEntity* const> entities) override {
        const GameEntity& player = *entities.front();
        _storageService->SetInt(SaveKeys::playerEquippedArmor,
                                PositionInEquipment(player, player.equippedArmor().value));
    }
};

class SavePlayeEquippedWeaponSystem final : public StoringSystem {
public:
    explicit SavePlayeEquippedWeaponSystem(Contexts& contexts)
        : StoringSystem(contexts,
                        GameMatcher::AllOf(GameMatcher::Player, GameMatcher::Equipment, GameMatcher::EquippedWeapon)) {}

private:
    void Execute(std::span<GameEntity* const> entities) override {
        const GameEntity& player = *entities.front();
        _storageService->SetInt(SaveKeys::playerEquippedWeapon,
                                PositionInEquipment(player, player.equippedWeapon().value));
    }
};

}  // namespace

// A further storing system only has to set its value, which reaches the files with a later
// SaveRequest.
SaveSystem::SaveSystem(Contexts& contexts) : InjectableFeature("Save System") {
    Add<SaveOnWaveFinishedSystem>(contexts);
    Add<HandleSaveRequestSystem>(contexts);
    Add<SavePlayerLevelSystem>(contexts);
    Add<SavePlayerExperienceSystem>(contexts);
    Add<SavePlayerCoinsSystem>(contexts);
    Add<SavePlayerStageSystem>(contexts);
    Add<SavePlayerEquipmentSystem>(contexts);
    Add<SavePlayerEquippedArmorSystem>(contexts);
    Add<SavePlayeEquippedWeaponSystem>(contexts);
}

}  // namespace Corvane
