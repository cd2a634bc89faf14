#pragma once

#include "engine/render/particle_system.h"
#include "ui/effects/ui_effects.h"

namespace Corvane {

/// How particles are drawn to a point above them. Distances are in the particles' space.
struct Magnet {
    float duration = 1;
    /// A particle dies this far below the point.
    float killDistance = 0;
    /// The age at which a particle begins to feel the pull.
    float startDelay = 0;
    float magnetPull = 0;

    void Fields(FieldList& fields);
    Routine MagnetRoutine(Ref<ParticleSystem> system, Vector3 destination) const;
};

/// Draws the particles of a system to a point.
class MoveParticles : public Behaviour {
public:
    Magnet magnet;
    Ref<ParticleSystem> particleSystem;

    void Fields(FieldList& fields) override;
    void DoMove(const Vector3& destination);
};

/// Has the particle system on its object throw a number of particles, which then gather at a point.
class SplitMagnetParticlesBehaviour : public UIEffectBehaviour {
public:
    float startDelay = 0.3f;
    Magnet magnet;

    void Fields(FieldList& fields) override;

    /// The start is a local position and the end one in the particles' space.
    void Play(const Vector3& startPosition, const Vector3& endPosition, int amount,
              std::function<void()> onFinishedCallback = {});
    void Show(const Vector3& startPosition, int amount);
    void EmitParticles();
    void DoMove();

private:
    void OnCreate() override;
    Routine Gather();

    Vector3 _endPosition;
    Ref<ParticleSystem> _particleSystem;
    Tween _sequence;
    std::function<void()> _onFinishedCallback;
    int _amountToEmit = 0;
};

}  // namespace Corvane
