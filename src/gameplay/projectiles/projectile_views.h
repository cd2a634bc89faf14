#pragma once

#include "engine/tween/tween.h"
#include "game_core/views/view_binding.h"

namespace Corvane {

namespace Engine {
class SphereCollider;
}

/// Marks a muzzle: its entity's shots start at this object.
class ProjectileStartPointLink : public Behaviour, public IComponentLink {
public:
    void Link(GameEntity* entity) override { ReplaceProjectileStartPoint(entity); }
    void ReplaceProjectileStartPoint(GameEntity* entity) { entity->ReplaceProjectileStartPoint(&transform()); }
};

/// Grows the collider and the first child of a GrowingProjectile's view.
class GrowingProjectileView : public Behaviour, public IComponentLink {
public:
    void Link(GameEntity* entity) override;
    void SetSize(float size);

private:
    void OnCreate() override;
    void OnDisable() override;

    Ref<Transform> _meshTransform;
    Ref<SphereCollider> _circleCollider;
    float _baseColliderSize = 0;
    Tween _growth;
};

}  // namespace Corvane
