/*
 * Runs a reload as a ReloadTime component on the weapon's item entity: an Ammo of 0 adds it, each
 * update shortens it, and once it is used up it is removed and the magazine filled.
 */
#include "gameplay/weapons/weapon_systems.h"

#include "gameplay/weapons/weapon.h"

namespace Corvane {
namespace {

Matcher<GameEntity> Reloading() {
    return GameMatcher::AllOf(GameMatcher::Weapon, GameMatcher::Ammo, GameMatcher::ReloadTime);
}

}  // namespace

bool StartReloadingWeaponSystem::Filter(GameEntity* entity) const {
    return entity->hasWeapon() && entity->hasAmmo() && entity->ammo().value == 0;
}

void StartReloadingWeaponSystem::Execute(std::span<GameEntity* const> weapons) {
    for (GameEntity* weapon : weapons) weapon->ReplaceReloadTime(weapon->weapon().value->reloadTime);
}

UpdateReloadingWeaponSystem::UpdateReloadingWeaponSystem(Contexts& contexts) : GroupSystem(contexts, Reloading()) {}

void UpdateReloadingWeaponSystem::Execute() {
    // Replacing the component counts as a change, which is what brings the weapon before
    // EndReloadingWeaponSystem. The component stays on even below 0, so the group keeps its
    // members during the loop.
    for (GameEntity* weapon : _group) weapon->ReplaceReloadTime(weapon->reloadTime().value - deltaTime());
}

EndReloadingWeaponSystem::EndReloadingWeaponSystem(Contexts& contexts) : GameReactiveSystem(contexts, Reloading()) {}

bool EndReloadingWeaponSystem::Filter(GameEntity* entity) const {
    return entity->hasWeapon() && entity->hasAmmo() && entity->hasReloadTime();
}

void EndReloadingWeaponSystem::Execute(std::span<GameEntity* const> weapons) {
    for (GameEntity* weapon : weapons) {
        // The start of the reload and each countdown step lead here, so most calls find time left
        // and do nothing.
        if (weapon->reloadTime().value <= 0) FinishReload(*weapon);
    }
}

void FinishReload(GameEntity& weapon) {
    weapon.RemoveReloadTime();
    weapon.ReplaceAmmo(weapon.weapon().value->ammo);
}

}  // namespace Corvane
