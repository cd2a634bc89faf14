#pragma once

#include "common/names.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/routine.h"

namespace Corvane::Common {

class IObjectPoolService;

/// Plays the particles of a pooled effect and then hands the effect back.
class ParticleSystemPooled : public Behaviour {
public:
    void Inject(Container& container) override;
    void Play(float duration);

private:
    void Disable();

    IObjectPoolService* _objectPoolService = nullptr;
};

/// Stops the particle system of its object and fades the living particles out, one after another.
class FadeParticles : public Behaviour {
public:
    void Fields(FieldList& fields) override;
    void FadeOut();

private:
    Routine Fade();

    float _fadeTime = 0;
    float _startDelay = 0;
};

}  // namespace Corvane::Common
