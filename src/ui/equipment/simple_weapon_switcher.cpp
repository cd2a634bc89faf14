/*
 * Finds or creates the player's entity for one weapon during injection, then lets the button equip
 * it. Equip only issues a command; the equipped and removed events keep the mark in step with the
 * entity afterwards.
 */
#include "ui/equipment/simple_weapon_switcher.h"

#include "engine/assets/fields.h"
#include "engine/render/texture.h"
#include "engine/widgets/controls.h"
#include "gameplay/player/player_config.h"
#include "gameplay/weapons/weapon.h"

namespace Corvane {

void SimpleWeaponSwitcher::Fields(FieldList& fields) {
    fields.Require("weapon", weapon).Require("weaponSprite", weaponSprite);
    fields.Require("equippedWeaponSprite", equippedWeaponSprite).Require("equippedObj", equippedObj);
}

void SimpleWeaponSwitcher::Inject(Container& container) {
    // Must come first, as player() is used right below.
    PlayerDisplay::Inject(container);
    // Without equipment _weaponEntity stays empty, which Setup and Equip both check for.
    if (!player().hasEquipment()) return;
    for (const EntityRef& item : player().equipment().items) {
        // The loop runs to the end, so the last match is taken if the player owns several.
        if (item && item->equipmentItem().value == weapon) _weaponEntity = item;
    }
    if (!_weaponEntity) {
        Rarity* rarity = container.Resolve<PlayerConfig>().defaultItemsRarity;
        _weaponEntity = weapon->CreateForOwner(*_contexts, &player(), 1, rarity, std::nullopt);
        // A save names the equipped weapon by its place in this list.
        player().equipment().items.push_back(_weaponEntity);
        // Sent after the push, so listeners find the new weapon in the list.
        player().NotifyEquipmentChanged();
    }
    _weaponEntity->AddEquippedListener(this);
    _weaponEntity->AddEquippedRemovedListener(this);
}

void SimpleWeaponSwitcher::Setup() {
    weaponSprite->sprite = weapon->sprite;
    equippedWeaponSprite->sprite = weapon->sprite;
    equippedObj->setActive(_weaponEntity && _weaponEntity->isEquipped());
}

void SimpleWeaponSwitcher::Equip() {
    if (!_weaponEntity || _weaponEntity->isEquipped()) return;
    _contexts->game.CreateEntity()->AddEquipItemCommand(player().id().value, _weaponEntity->id().value);
    // Shows the mark at once, without waiting for the command to be carried out.
    equippedObj->setActive(true);
}

void SimpleWeaponSwitcher::OnCreate() {
    object().Get<Button>().clicked.Add(*this, [this] { Equip(); });
    Setup();
}

}  // namespace Corvane
