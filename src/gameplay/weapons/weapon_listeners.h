#pragma once

#include "game_core/views/view_binding.h"

namespace Corvane {

namespace Common {
class IObjectPoolService;
}

/// A view behaviour that is told its entity's weapon: at once, and whenever it changes.
class EquippedWeaponListener : public Behaviour, public IEventListener, public IEquippedWeaponListener {
public:
    void RegisterEventListeners(GameEntity* entity) override;
    void UnregisterEventListeners(GameEntity* entity) override { entity->RemoveEquippedWeaponListener(this); }
};

/// Has the animator on its object play the weapon's shoot clip in place of one of its own.
class EquippedWeaponAnimationListener : public EquippedWeaponListener {
public:
    std::string clipToOverrideName;

    void Fields(FieldList& fields) override;
    void OnEquippedWeapon(GameEntity* entity, GameEntity* value) override;
};

/// Mounts the weapon's model on its object, and links the model's muzzle and effects to the owner.
class EquippedWeaponModelListener : public EquippedWeaponListener {
public:
    void Inject(Container& container) override;
    void OnEquippedWeapon(GameEntity* entity, GameEntity* value) override;

private:
    IObjectPoolService* _objectPoolService = nullptr;
    Ref<SceneObject> _spawnedModel;
};

}  // namespace Corvane
