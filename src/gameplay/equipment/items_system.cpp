/*
 * Groups the item systems into one feature. Equipping is added first, then the three reloading
 * steps, then the health of newly worn armour, and chests last.
 */
#include "gameplay/equipment/items_system.h"

#include "gameplay/chests/chests_system.h"
#include "gameplay/equipment/equipment_system.h"
#include "gameplay/weapons/weapon_systems.h"

namespace Corvane {

ItemsSystem::ItemsSystem(Contexts& contexts) {
    Add<EquipmentSystem>(contexts);
    Add<StartReloadingWeaponSystem>(contexts);
    Add<UpdateReloadingWeaponSystem>(contexts);
    Add<EndReloadingWeaponSystem>(contexts);
    Add<ChangeHealthOnEquippedArmorChangedSystem>(contexts);
    Add<ChestsSystem>(contexts);
}

}  // namespace Corvane
