#pragma once

#include "engine/core/curve.h"
#include "game_core/views/view_binding.h"

// A lobbed shot from its marker on the ground to its blast.
namespace Corvane {

namespace Common {
class IObjectPoolService;
class SoundPlayer;
}  // namespace Common

/// Scales a marker of radius 1 to the range of its strike.
class ArtilleryAttackIndicatorView : public Behaviour, public IComponentLink {
public:
    void Link(GameEntity* entity) override;
};

/// Lifts its object along an arc as the shot above it nears its target.
class GrenadeViewHeightController : public Behaviour {
public:
    float minHeight = 0;
    float maxHeight = 0;
    Curve flightCurve;

    void Fields(FieldList& fields) override;
    void Inject(Container& container) override;

private:
    void OnCreate() override;
    void OnEnable() override { ShowAt(0); }
    void OnUpdate() override;
    void ShowAt(float progress);

    Contexts* _contexts = nullptr;
    Ref<EntityReference> _entityReference;
};

/// Shows a pooled effect on the ground under each explosion, for a while.
class ExplosionsPlayer : public Behaviour, public IAnyExplosionListener {
public:
    Template* explosionTemplate = nullptr;
    float explosionLifeTime = 1;

    void Fields(FieldList& fields) override;
    void Inject(Container& container) override;
    void OnAnyExplosion(GameEntity* entity) override;

private:
    struct Shown {
        Ref<SceneObject> effect;
        float startTime;
    };

    void OnCreate() override;
    void OnUpdate() override;

    Contexts* _contexts = nullptr;
    IObjectPoolService* _objectPoolService = nullptr;
    /// The oldest comes first.
    std::vector<Shown> _shown;
};

/// Plays its sound for each explosion during play.
class ExplosionsSoundView : public Behaviour, public IAnyExplosionListener {
public:
    AudioClip* sound = nullptr;

    void Fields(FieldList& fields) override;
    void Inject(Container& container) override;
    void OnAnyExplosion(GameEntity* entity) override;

private:
    void OnCreate() override;

    Contexts* _contexts = nullptr;
    Ref<SoundPlayer> _soundPlayer;
};

}  // namespace Corvane
