/*
 * Keeps a view in step with its entity's weapon, by swapping the shoot clip and the mounted model.
 * Both listeners do their work in OnEquippedWeapon, which registration calls once for a weapon
 * that is already there and which then runs on each change. Models are taken from the object pool
 * and given back to it.
 */
#include "gameplay/weapons/weapon_listeners.h"

#include "common/pools/object_pool_service.h"
#include "engine/animation/animator.h"
#include "gameplay/weapons/weapon.h"

namespace Corvane {

void EquippedWeaponListener::RegisterEventListeners(GameEntity* entity) {
    entity->AddEquippedWeaponListener(this);
    if (entity->hasEquippedWeapon()) OnEquippedWeapon(entity, entity->equippedWeapon().value.get());
}

void EquippedWeaponAnimationListener::Fields(FieldList& fields) {
    fields.Require("clipToOverrideName", clipToOverrideName);
}

void EquippedWeaponAnimationListener::OnEquippedWeapon(GameEntity* /*entity*/, GameEntity* value) {
    // Without a weapon the last clip stays in place.
    if (value) object().Get<Animator>().OverrideClip(clipToOverrideName, value->weapon().value->shootClip);
}

void EquippedWeaponModelListener::Inject(Container& container) { container.Fill(_objectPoolService); }

void EquippedWeaponModelListener::OnEquippedWeapon(GameEntity* entity, GameEntity* value) {
    // The member is emptied first, so it does not keep pointing at a returned model when the new
    // weapon has none.
    if (SceneObject* previous = std::exchange(_spawnedModel, nullptr).get()) {
        _objectPoolService->Destroy(*previous);
        // The muzzle of a model that has left must not stay the place where shots start.
        const bool hasMuzzle = entity->hasProjectileStartPoint() && entity->projectileStartPoint().value;
        // This has to come after Destroy, which takes the old model out of the active scene. A
        // muzzle that is still active belongs to something else and is kept.
        if (hasMuzzle && !entity->projectileStartPoint().value->object().isActiveInScene()) {
            entity->RemoveProjectileStartPoint();
        }
    }
    const Template* source = value ? value->weapon().value->template_ : nullptr;
    if (!source) return;

    SceneObject& model = _objectPoolService->Create(*source);
    _spawnedModel = &model;
    model.SetParent(&object());
    // The model is placed exactly on the mount, whatever transform it brings from the pool.
    model.transform().setLocalPosition({});
    model.transform().setLocalRotation({});
    model.transform().setLocalScale(Vector3(1));
    model.ForEachInChildren<IComponentLink>([entity](IComponentLink& link) { link.Link(entity); });
}

}  // namespace Corvane
