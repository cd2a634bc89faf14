/*
 * Pulls particles toward a point by changing their velocity frame by frame for a fixed time.
 * Magnet holds the pull as a routine that MoveParticles runs on a given system, while
 * SplitMagnetParticlesBehaviour first waits, emits a number of particles, and runs the routine
 * inside Gather to learn when it ends.
 */
#include "ui/effects/magnet_particles.h"

#include "engine/assets/fields.h"
#include "engine/core/time.h"
#include "engine/tween/tweens.h"

namespace Corvane {

void Magnet::Fields(FieldList& fields) {
    fields.Add("duration", duration).Add("killDistance", killDistance);
    fields.Add("startDelay", startDelay).Add("magnetPull", magnetPull);
}

Routine Magnet::MagnetRoutine(Ref<ParticleSystem> system, Vector3 destination) const {
    const double end = Time::preciseTime() + duration;
    while (Time::preciseTime() < end) {
        for (Particle& particle : system->particles()) {
            const Vector3 way = destination - particle.position;
            // The second test keeps the division below from a zero height when killDistance is 0
            // or less.
            if (way.y < killDistance || way.y <= 0) {
                particle.remainingLifetime = 0;
            } else if (particle.lifetime - particle.remainingLifetime > startDelay) {
                // Dividing by way.y makes the upward pull equal magnetPull at any height: a way of
                // (3, 6, 0) with a pull of 2 adds (1, 2, 0) per second.
                particle.velocity += way / way.y * magnetPull * Time::deltaTime();
            }
        }
        co_await NextFrame();
    }
}

void MoveParticles::Fields(FieldList& fields) {
    fields.Add("magnet", magnet).Require("particleSystem", particleSystem);
}

void MoveParticles::DoMove(const Vector3& destination) {
    Routines::StopAll(*this);
    Routines::Start(*this, magnet.MagnetRoutine(particleSystem, destination));
}

void SplitMagnetParticlesBehaviour::Fields(FieldList& fields) {
    fields.Add("startDelay", startDelay).Add("magnet", magnet);
}

void SplitMagnetParticlesBehaviour::Play(const Vector3& startPosition, const Vector3& endPosition, int amount,
                                         std::function<void()> onFinishedCallback) {
    _endPosition = endPosition;
    _onFinishedCallback = std::move(onFinishedCallback);
    Show(startPosition, amount);
}

void SplitMagnetParticlesBehaviour::Show(const Vector3& startPosition, int amount) {
    _amountToEmit = amount;
    transform().setLocalPosition(startPosition);
    // Restarting begins the delay again, so a second Show within it replaces the amount and emits
    // once.
    _sequence.Restart();
}

void SplitMagnetParticlesBehaviour::EmitParticles() {
    _particleSystem->Emit(_amountToEmit);
    DoMove();
}

// One pull at a time, or quick plays would multiply it.
void SplitMagnetParticlesBehaviour::DoMove() {
    Routines::StopAll(*this);
    Routines::Start(*this, Gather());
}

void SplitMagnetParticlesBehaviour::OnCreate() {
    _particleSystem = &object().Get<ParticleSystem>();
    _sequence = Tweens::Sequence(*this).Insert(startDelay, [this] { EmitParticles(); }).Kept().Pause();
}

Routine SplitMagnetParticlesBehaviour::Gather() {
    co_await magnet.MagnetRoutine(_particleSystem, _endPosition);
    // Called through a copy, because the callback may call Play, which replaces the stored
    // function while it runs.
    if (const auto callback = _onFinishedCallback) callback();
}

}  // namespace Corvane
