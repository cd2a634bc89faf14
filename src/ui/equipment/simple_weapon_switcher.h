#pragma once

#include "engine/widgets/image.h"
#include "ui/hud/player_display.h"

namespace Corvane {

/// Has the button on its object equip one particular weapon, which the player is given if they own none.
class SimpleWeaponSwitcher : public PlayerDisplay, public IEquippedListener, public IEquippedRemovedListener {
public:
    Weapon* weapon = nullptr;
    Ref<Image> weaponSprite;
    Ref<Image> equippedWeaponSprite;
    Ref<SceneObject> equippedObj;

    void Fields(FieldList& fields) override;
    void Inject(Container& container) override;

    void Setup();
    void Equip();
    void OnEquipped(GameEntity* entity) override { equippedObj->setActive(entity->isEquipped()); }
    void OnEquippedRemoved(GameEntity* entity) override { OnEquipped(entity); }

private:
    void OnCreate() override;

    EntityRef _weaponEntity;
};

}  // namespace Corvane
