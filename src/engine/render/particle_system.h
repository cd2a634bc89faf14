#pragma once

#include <optional>
#include <vector>

#include "engine/core/curve.h"
#include "engine/core/random.h"
#include "engine/render/gradient.h"
#include "engine/render/renderer.h"

namespace Corvane::Engine {

/// A value drawn anew for each particle. Content writes a number or [least, most].
struct Spread {
    float least = 0;
    float most = 0;

    float Draw(RandomStream& random) const { return random.Range(least, most); }
};

void ReadValue(const ContentNode& node, Spread& value);

enum class EmitterShape { Sphere, Hemisphere, Cone, Circle, Box };
constexpr auto EnumNames(EmitterShape) { return std::array{"Sphere", "Hemisphere", "Cone", "Circle", "Box"}; }

/// Its position and velocity are in the world, or in the system's own space when that is local.
struct Particle {
    Vector3 position;
    Vector3 velocity;
    Color startColor;
    float lifetime = 1;
    /// At 0 it dies.
    float remainingLifetime = 1;
    float size = 1;
    float rotation = 0;
    float spin = 0;
    /// What a model particle tumbles about.
    Vector3 axis = Axis::up;

    float age() const { return Clamp01(1 - remainingLifetime / lifetime); }
};

/// Emits, moves and draws particles. It needs no graphics context and never draws on the shared random source.
/// Disabling it stops and clears it. docs/reference/rendering.md explains each field.
class ParticleSystem : public Renderer {
public:
    bool playOnEnable = true;
    bool loop = false;
    bool usesUnscaledTime = false;
    float delay = 0;
    float duration = 1;
    int burst = 0;
    float rate = 0;
    float ratePerUnit = 0;
    int maxParticles = 300;

    EmitterShape shape = EmitterShape::Sphere;
    Spread radius;
    float angle = 25;
    Vector3 box{1};
    bool isLocal = false;

    Spread lifetime{0.5f, 0.5f};
    Spread speed;
    Spread size{0.3f, 0.3f};
    Spread rotation;
    Spread spin;
    Color startColor;
    std::vector<Color> colors;
    Vector3 velocity;

    float gravity = 0;
    float drag = 0;
    std::optional<float> bounce;
    Curve sizeOverLife = Curve::Constant(1);
    Gradient colorOverLife;

    const Texture* sprite = nullptr;
    const Model* model = nullptr;
    Facing facing = Facing::Camera;
    float stretch = 0;
    float additive = 0;

    ParticleSystem() { shadows = ShadowCasting::Off; }

    /// These three also reach the systems on the objects below. Play starts from the beginning; Stop ends the
    /// emission and lets the living particles run out.
    void Play();
    void Stop();
    void Clear();
    /// Adds particles at once, playing or not.
    void Emit(int count);

    bool isEmitting() const { return _isEmitting; }
    /// The living particles, which the caller may change; Emit adds more.
    std::vector<Particle>& particles() { return _particles; }
    Color ColorOf(const Particle& particle) const;

    /// Moves on by one frame.
    void Advance();

    void AddModels(std::vector<ModelInstance>& instances) const override;
    bool hasFlatGeometry() const override { return !model && !_particles.empty(); }
    void Draw(DrawList& list, const Viewpoint& viewpoint) const override;
    void Fields(FieldList& fields) override;
    void Validate(const ContentNode& node) const override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Begin();
    /// Puts a busy system on the stage's list of those to advance, and takes an idle one off it: an idle system,
    /// neither emitting nor showing particles, would not change by advancing.
    void List();
    void UnlistIfIdle();
    void Move(float seconds);
    void EmitOverTime(float seconds);
    Particle MakeParticle();
    /// The particle as it is drawn now: in the world, at its present size.
    Particle InWorld(Particle particle) const;
    float scale() const { return std::abs(transform().scale().x); }

    std::vector<Particle> _particles;
    RandomStream _random;
    bool _isOnStage = false;
    bool _isListed = false;
    bool _isEmitting = false;
    bool _isBurstDue = false;
    float _time = 0;
    float _owedParticles = 0;
    std::optional<Vector3> _lastPosition;
};

}  // namespace Corvane::Engine
