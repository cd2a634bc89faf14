#pragma once

#include "engine/render/camera.h"
#include "ui/effects/magnet_particles.h"

namespace Corvane {

/// A counter that celebrates a gain: a "+N" rises, coins fly in, and it shakes and rolls to the new value.
/// Its object has the MoveParticles for the coins.
class AddCurrencyAnimatorBehaviour : public Behaviour {
public:
    Ref<ParticleSystem> particle;
    Ref<Transform> defaultStartPosition;
    Ref<Transform> endPosition;
    Ref<Label> valueLabel;
    Ref<Label> deltaLabel;
    float startDelay = 0.5f;
    float labelDuration = 0.5f;
    float shakeDuration = 0.6f;

    void Fields(FieldList& fields) override;

    /// The gain shows at the click's source, or without one at the default position.
    void Play(int startValue, int endValue, const Transform* clicksource = nullptr);
    void Show(int deltaValue, const Transform* source);
    /// Ends a roll that is under way.
    void setDisplayedValue(int value);
    void EmitParticles();

private:
    void OnCreate() override;

    void Display(int value);
    void PlaceAt(const Transform& source);
    Tween BuildSequence();

    Color _labelDefaultColor;
    Tween _sequence;
    Ref<Camera> _particleCamera;
    Ref<MoveParticles> _moveParticles;
    int _displayedValue = 0;
};

}  // namespace Corvane
