#pragma once

#include "game_core/views/view_binding.h"

namespace Corvane {

namespace Common {
class ComponentCache;
}
namespace Engine {
class LineRenderer;
class ParticleSystem;
}  // namespace Engine
class MathService;

/// Draws a beam with the lines on and below its object, and, once it has faded in, reports the player in it.
class LaserProjectileView : public Behaviour {
public:
    Ref<Transform> startParticles;
    Ref<Transform> endParticles;

    void Fields(FieldList& fields) override;
    void Inject(Container& container) override;

    void SetFadeIn(float value);
    void SetPosition(const Vector3& aStartPosition, const Vector3& aEndPosition);
    /// Runs down to the ground over the distance, or as far as the first obstacle or the player.
    void SetPosition(const Vector3& aStartPosition, float angle, float distance);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

    bool hasFaded() const { return _fadeValue >= 1; }
    GameEntity* entity() const;

    Contexts* _contexts = nullptr;
    ComponentCache* _componentCache = nullptr;
    MathService* _mathService = nullptr;
    std::vector<Ref<LineRenderer>> _lineRenderers;
    Ref<ParticleSystem> _startParticleSystem;
    std::vector<Ref<ParticleSystem>> _endParticleSystems;
    Vector3 _startPosition;
    Vector3 _endPosition;
    LayerMask _playerMask;
    float _fadeValue = 0;
};

}  // namespace Corvane
