/*
 * Rebuilds the player's items from storage and equips one armor and one weapon. The first step
 * fills the player's equipment, from the stored list or with default items; the two equip steps
 * then each pick an item from it, so they need that step to have run. The steps meet in the
 * equipment component of the player entity, which must exist before they start. Stored data that
 * cannot be used is logged and then left out or replaced with a fallback, and loading goes on.
 */
#include "gameplay/saving/player_equipment_system.h"

#include "common/logging/cvn_logger.h"
#include "common/storage/storage_service.h"
#include "gameplay/items/armor.h"
#include "gameplay/items/equipment_item_info.h"
#include "gameplay/items/rarity.h"
#include "gameplay/player/player_config.h"
#include "gameplay/saving/save_keys.h"
#include "gameplay/weapons/weapon.h"

namespace Corvane {
namespace {

/// A step of restoring the player's items.
class LoadStep : public InitializeSystem {
public:
    explicit LoadStep(Contexts& contexts) : _contexts(contexts) {}

    // A subclass that overrides this has to call it too, or the storage and the player's config
    // stay null.
    void Inject(Container& container) override { container.Fill(_storageService, _playerConfig); }

protected:
    GameEntity* player() const { return _contexts.game.playerEntity(); }

    GameEntity* CreateDefault(EquipmentItem& item) const {
        return item.CreateForOwner(_contexts, player(), 1, _playerConfig->defaultItemsRarity, std::nullopt);
    }

    Contexts& _contexts;
    IStorageService* _storageService = nullptr;
    PlayerConfig* _playerConfig = nullptr;
};

class LoadPlayerEquipmentSystem final : public LoadStep {
public:
    using LoadStep::LoadStep;

    void Inject(Container& container) override {
        LoadStep::Inject(container);
        container.Fill(_itemsConfig, _raritiesConfig);
    }

    void Initialize() override {
        player()->ReplaceEquipment(_storageService->HasKey(SaveKeys::playerEquipment) ? StoredItems() : DefaultItems());
    }

private:
    std::vector<EntityRef> DefaultItems() const {
        // The armor gets position 0 and the weapon position 1, the numbers that the stored
        // equipped positions count by.
        return {CreateDefault(*_playerConfig->playerArmor), CreateDefault(*_playerConfig->playerWeapon)};
    }

    std::vector<EntityRef> StoredItems() const {
        const auto list = EquipmentItemInfoList::FromJson(_storageService->GetString(SaveKeys::playerEquipment));
        if (!list) {
            CvnLogger::LogError("The stored equipment cannot be read");
            // The list stays empty here instead of taking the defaults, yet the player does not go
            // without: each equip step finds no item of its kind and adds a default one.
            return {};
        }
        std::vector<EntityRef> items;
        for (const EquipmentItemInfo& info : list->array) {
            if (GameEntity* item = Restore(info)) items.emplace_back(item);
        }
        return items;
    }

    GameEntity* Restore(const EquipmentItemInfo& info) const {
        EquipmentItem* asset = _itemsConfig->GetEquipmentItemByName(info.item);
        if (!asset) {
            CvnLogger::LogError(info.item.empty() ? "Null itemInfo! Shouldn't happen" : "Null item! Shouldn't happen");
            return nullptr;
        }
        const int level = CheckedLevel(info.level, SaveKeys::playerEquipment);
        GameEntity* item = asset->CreateForOwner(_contexts, player(), level, RarityNamed(info.rarity), info.perks);
        if (!item) CvnLogger::LogError("Null item got by name: " + info.item + " ! Shouldn't happen");
        return item;
    }

    Rarity* RarityNamed(const std::string& name) const {
        if (Rarity* rarity = _raritiesConfig->GetRarityByName(name)) return rarity;
        CvnLogger::LogError("Unknown rarity: " + name);
        return _playerConfig->defaultItemsRarity;
    }

    EquipmentItemsConfig* _itemsConfig = nullptr;
    RaritiesConfig* _raritiesConfig = nullptr;
};

/// Equips the item at the stored position, or else the first one of its kind, or else a new default one.
class LoadEquippedItemSystem : public LoadStep {
public:
    using LoadStep::LoadStep;

protected:
    struct Slot {
        EquipmentItem& defaultItem;
        const char* key;
        const char* tooHighMessage;
        const char* noneMessage;
    };

    // Tries the three sources in order and stops at the first item found. Without the equipment
    // component it only logs, since there is no list to search or add to.
    void Equip(const Slot& slot) const {
        if (!player()->hasEquipment()) return CvnLogger::LogError("Player has no equipment!");
        GameEntity* item = ItemAtStoredPosition(slot);
        if (!item) item = FirstItem(slot);
        if (!item) item = GiveDefaultItem(slot);
        item->setEquipped(true);
    }

private:
    static bool Fits(const EntityRef& item, const Slot& slot) {
        return item->equipmentItem().value->EquipmentType() == slot.defaultItem.EquipmentType();
    }

    GameEntity* ItemAtStoredPosition(const Slot& slot) const {
        const std::vector<EntityRef>& items = player()->equipment().items;
        // A missing key gives -1, which passes the check below quietly and leaves the choice to
        // FirstItem.
        const int position = _storageService->GetInt(slot.key, -1);
        // With two items, position 2 is already too high. The signed size matters: compared with
        // an unsigned one, -1 would turn into a huge number and be reported as too high.
        if (position >= std::ssize(items)) {
            CvnLogger::LogError(slot.tooHighMessage);
            return nullptr;
        }
        // The kind is checked as well, since the list mixes armor and weapons and the position may
        // point at the wrong one.
        return position >= 0 && Fits(items[position], slot) ? items[position].get() : nullptr;
    }

    GameEntity* FirstItem(const Slot& slot) const {
        for (const EntityRef& item : player()->equipment().items) {
            if (Fits(item, slot)) return item.get();
        }
        return nullptr;
    }

    GameEntity* GiveDefaultItem(const Slot& slot) const {
        CvnLogger::LogError(slot.noneMessage);
        GameEntity* item = CreateDefault(slot.defaultItem);
        player()->equipment().items.emplace_back(item);
        // The item was added to the component's list in place, without a Replace call, so the
        // change has to be announced separately.
        player()->NotifyEquipmentChanged();
        return item;
    }
};

class LoadPlayerEquippedArmorSystem final : public LoadEquippedItemSystem {
    using LoadEquippedItemSystem::LoadEquippedItemSystem;

    void Initialize() override {
        Equip({*_playerConfig->playerArmor, SaveKeys::playerEquippedArmor, "Player equipped armor index is too high!",
               "There is no armor in equipment!"});
    }
};

class LoadPlayerEquippedWeaponSystem final : public LoadEquippedItemSystem {
    using LoadEquippedItemSystem::LoadEquippedItemSystem;

    void Initialize() override {
        Equip({*_playerConfig->playerWeapon, SaveKeys::playerEquippedWeapon,
               "Player equipped weapon index is too high!", "There is no weapon in equipment!"});
    }
};

}  // namespace

PlayerEquipmentSystem::PlayerEquipmentSystem(Contexts& contexts) {
    Add<LoadPlayerEquipmentSystem>(contexts);
    Add<LoadPlayerEquippedArmorSystem>(contexts);
    Add<LoadPlayerEquippedWeaponSystem>(contexts);
}

}  // namespace Corvane
