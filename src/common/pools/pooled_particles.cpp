/*
 * Ends particle effects in two ways: one behaviour hands its object back to the pool after a given
 * time, the other stops the system and lowers the alpha of the particles that remain.
 */
#include "common/pools/pooled_particles.h"

#include "common/pools/object_pool_service.h"
#include "engine/assets/fields.h"
#include "engine/core/time.h"
#include "engine/injection/container.h"
#include "engine/render/particle_system.h"

namespace Corvane::Common {

void ParticleSystemPooled::Inject(Container& container) { container.Fill(_objectPoolService); }

// Call once per use, since each call schedules its own return to the pool.
void ParticleSystemPooled::Play(float duration) {
    object().Get<ParticleSystem>().Play();
    Routines::CallAfter(*this, duration, [this] { Disable(); });
}

void ParticleSystemPooled::Disable() { _objectPoolService->Destroy(object()); }

void FadeParticles::Fields(FieldList& fields) { fields.Add("fadeTime", _fadeTime).Add("startDelay", _startDelay); }

void FadeParticles::FadeOut() {
    if (!object().isActiveInScene()) return;
    object().Get<ParticleSystem>().Stop();
    Routines::Start(*this, Fade());
}

Routine FadeParticles::Fade() {
    co_await WaitSeconds(_startDelay);
    // Read after the delay, so the delay does not shorten the fade.
    const float start = Time::time();
    const float end = start + _fadeTime;
    std::vector<Particle>& particles = object().Get<ParticleSystem>().particles();
    while (Time::time() < end && !particles.empty()) {
        for (std::size_t i = 0; i < particles.size(); ++i) {
            // The factor falls from 1 to 0: with start 2 and end 6, time 3 gives 0.75. It applies
            // to the alpha left by earlier steps.
            particles[i].startColor.a *= 1 - InverseLerp(start, end, Time::time());
            co_await NextFrame();
        }
    }
}

}  // namespace Corvane::Common
