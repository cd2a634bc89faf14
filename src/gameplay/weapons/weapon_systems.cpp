#include "gameplay/weapons/weapon_systems.h"

#include "gameplay/weapons/weapon.h"

namespace Corvane {
namespace {

Matcher<GameEntity> Reloading() {
    return GameMatcher::AllOf(GameMatcher::Weapon, GameMatcher::Ammo, GameMatcher::ReloadTime);
}

}  // namespace

bool UpdateEquippedWeaponSystem::Filter(GameEntity* entity) const {
    return entity->hasEquipmentItem() && entity->isEquipped() && entity->hasOwnerEntityId() && entity->hasWeapon();
}

void UpdateEquippedWeaponSystem::Execute(std::span<GameEntity* const> weapons) {
    for (GameEntity* weapon : weapons) {
        GameEntity* owner = GetEntityWithId(_contexts.game, weapon->ownerEntityId().value);
        if (!owner) continue;
        GameEntity* previous = owner->hasEquippedWeapon() ? owner->equippedWeapon().value.get() : nullptr;
        if (previous && previous != weapon) previous->setEquipped(false);
        // An earlier weapon of this run may have taken the flag from this one.
        weapon->setEquipped(true);
        owner->ReplaceEquippedWeapon(weapon);
    }
}

bool StartReloadingWeaponSystem::Filter(GameEntity* entity) const {
    return entity->hasWeapon() && entity->hasAmmo() && entity->ammo().value == 0;
}

void StartReloadingWeaponSystem::Execute(std::span<GameEntity* const> weapons) {
    for (GameEntity* weapon : weapons) weapon->ReplaceReloadTime(weapon->weapon().value->reloadTime);
}

UpdateReloadingWeaponSystem::UpdateReloadingWeaponSystem(Contexts& contexts) : GroupSystem(contexts, Reloading()) {}

void UpdateReloadingWeaponSystem::Execute() {
    for (GameEntity* weapon : _group) weapon->ReplaceReloadTime(weapon->reloadTime().value - deltaTime());
}

EndReloadingWeaponSystem::EndReloadingWeaponSystem(Contexts& contexts) : GameReactiveSystem(contexts, Reloading()) {}

bool EndReloadingWeaponSystem::Filter(GameEntity* entity) const {
    return entity->hasWeapon() && entity->hasAmmo() && entity->hasReloadTime();
}

void EndReloadingWeaponSystem::Execute(std::span<GameEntity* const> weapons) {
    for (GameEntity* weapon : weapons) {
        if (weapon->reloadTime().value <= 0) FinishReload(*weapon);
    }
}

void FinishReload(GameEntity& weapon) {
    weapon.RemoveReloadTime();
    weapon.ReplaceAmmo(weapon.weapon().value->ammo);
}

}  // namespace Corvane
