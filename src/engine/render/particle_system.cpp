/*
 * Runs an emitter's clock, moves its particles and hands them over as models or flat quads. Begin
 * arms the clock and puts the system on the stage's list; each Advance moves the living particles,
 * emits new ones through Emit and MakeParticle, and leaves the list once nothing is emitting or
 * alive. Particles are stored in the world or in the emitter's own space, and InWorld derives what
 * is drawn from them.
 */
#include "engine/render/particle_system.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/core/time.h"
#include "engine/render/draw_list.h"
#include "engine/render/graphics.h"
#include "engine/render/model.h"
#include "engine/render/texture.h"

namespace Corvane::Engine {
namespace {

Vector2 OnUnitCircle(float degrees) { return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))}; }

/// An evenly spread direction no further than an angle from +z.
Vector3 InsideCone(RandomStream& random, float degrees) {
    // Equal slices of z cover equal areas of a sphere, so z is drawn evenly instead of the angle,
    // which would crowd the axis. At 180 degrees z runs from -1 to 1.
    const float z = random.Range(std::cos(glm::radians(degrees)), 1.0f);
    return {OnUnitCircle(random.Range(0.0f, 360.0f)) * std::sqrt(std::max(1 - z * z, 0.0f)), z};
}

}  // namespace

void ReadValue(const ContentNode& node, Spread& value) {
    Vector2 ends;
    ReadValue(node, ends);
    value = {ends.x, ends.y};
}

void ParticleSystem::Play() {
    object().ForEachInChildren<ParticleSystem>([](ParticleSystem& system) { system.Begin(); });
}

void ParticleSystem::Stop() {
    object().ForEachInChildren<ParticleSystem>([](ParticleSystem& system) { system._isEmitting = false; });
}

void ParticleSystem::Clear() {
    object().ForEachInChildren<ParticleSystem>([](ParticleSystem& system) { system._particles.clear(); });
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count && std::ssize(_particles) < maxParticles; ++i) _particles.push_back(MakeParticle());
    if (!_particles.empty()) List();
}

Color ParticleSystem::ColorOf(const Particle& particle) const {
    return particle.startColor * colorOverLife.Evaluate(particle.age());
}

// The burst waits for the next step, by when a pooled effect has been moved to its new place.
void ParticleSystem::Begin() {
    _isEmitting = true;
    _isBurstDue = true;
    _time = -delay;
    // A fraction owed from the last run, or the jump to a new place, must not yield particles.
    // Those still living stay.
    _owedParticles = 0;
    _lastPosition.reset();
    List();
}

void ParticleSystem::List() {
    if (_isListed || !_isOnStage) return;
    Graphics::stage().particleSystems.Add(instanceId(), this);
    _isListed = true;
}

void ParticleSystem::UnlistIfIdle() {
    if (!_isListed || _isEmitting || !_particles.empty()) return;
    Graphics::stage().particleSystems.Remove(instanceId());
    _isListed = false;
}

void ParticleSystem::Advance() {
    const float seconds = usesUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    // Moving comes first, so a particle born in this step starts at its birthplace with its whole
    // lifetime left.
    if (!_particles.empty()) Move(seconds);
    if (_isEmitting) EmitOverTime(seconds);
    UnlistIfIdle();
}

void ParticleSystem::Move(float seconds) {
    // World particles took on the emitter's scale at birth, so their gravity is scaled too; local
    // ones are scaled in InWorld.
    const float fall = gravity * seconds * (isLocal ? 1 : scale());
    const float slowing = std::exp(-drag * seconds);
    for (Particle& particle : _particles) {
        particle.remainingLifetime -= seconds;
        particle.velocity = (particle.velocity - Axis::up * fall) * slowing;
        particle.position += particle.velocity * seconds;
        particle.rotation += particle.spin * seconds;
        // The ground is y = 0 of the space the particle is stored in. Only a falling particle
        // bounces, or a rising one would be turned back down. With a bounce of 0.5, a velocity of
        // (2, -4, 0) becomes (1, 2, 0).
        if (bounce && particle.position.y < particle.size / 2 && particle.velocity.y < 0) {
            particle.position.y = particle.size / 2;
            particle.velocity *= Vector3(*bounce, -*bounce, *bounce);
            particle.spin *= *bounce;
        }
    }
    std::erase_if(_particles, [](const Particle& particle) { return !(particle.remainingLifetime > 0); });
}

void ParticleSystem::EmitOverTime(float seconds) {
    const Vector3 position = transform().position();
    // The first step after Begin has no last position and so no travel. Travel during the delay is
    // used up here and not owed later.
    const Vector3 travel = position - std::exchange(_lastPosition, position).value_or(position);
    // Only time past the delay counts: from -0.1 a step of 0.25 s owes 0.15 s, which at a rate of
    // 10 makes 1.5 particles. One is emitted and 0.5 carries over.
    const float before = std::max(_time, 0.0f);
    _time += seconds;
    if (_time < 0) return;

    if (std::exchange(_isBurstDue, false)) Emit(burst);
    _owedParticles += rate * ((loop ? _time : std::min(_time, duration)) - before) + ratePerUnit * glm::length(travel);
    // Counted after the burst, which therefore stays at the emitter and is not spread.
    const std::size_t first = _particles.size();
    Emit(TruncateToInt(_owedParticles));
    _owedParticles -= std::floor(_owedParticles);

    // Spread along the way, or a fast emitter leaves clumps.
    for (std::size_t i = first; i < _particles.size() && !isLocal; ++i) {
        // Four new particles are set back by 0, 1/4, 1/2 and 3/4 of the way travelled in this
        // step.
        _particles[i].position -= travel * (static_cast<float>(i - first) / (_particles.size() - first));
    }

    if (_time < duration) return;
    // The overshoot goes into the next round: 1.05 s with a duration of 1 leaves 0.05. A loop's
    // next burst comes with the following step.
    _time = std::fmod(_time, duration);
    _isEmitting = _isBurstDue = loop;
}

Particle ParticleSystem::MakeParticle() {
    Particle particle;
    Vector3 direction = InsideCone(_random, shape == EmitterShape::Cone ? angle : 180);
    if (shape == EmitterShape::Hemisphere) direction.y = std::abs(direction.y);
    if (shape == EmitterShape::Circle) direction = Normalized(Flattened(direction));
    // A cone starts on a ring around z and opens toward +z. The other shapes, except the box,
    // start along the direction they fly in.
    particle.position =
        (shape == EmitterShape::Cone ? Normalized(Vector3(Vector2(direction), 0)) : direction) * radius.Draw(_random);
    if (shape == EmitterShape::Box) {
        direction = Axis::up;
        particle.position = box * (Vector3{_random.Value(), _random.Value(), _random.Value()} - 0.5f);
    }

    particle.velocity = direction * speed.Draw(_random) + velocity;
    particle.lifetime = particle.remainingLifetime = lifetime.Draw(_random);
    particle.size = size.Draw(_random);
    particle.rotation = rotation.Draw(_random);
    particle.spin = spin.Draw(_random);
    particle.axis = InsideCone(_random, 180);
    particle.startColor = startColor;
    if (!colors.empty()) particle.startColor = startColor * colors[_random.Range(0, static_cast<int>(colors.size()))];

    // Fixed in the world at birth, so the particle no longer follows the emitter. The 0 in w keeps
    // the translation out of the velocity.
    if (!isLocal) {
        particle.position = transform().TransformPoint(particle.position);
        particle.velocity = transform().matrix() * Vector4(particle.velocity, 0);
        particle.size *= scale();
    }
    return particle;
}

Particle ParticleSystem::InWorld(Particle particle) const {
    // This changes a copy: the stored size stays the one from birth, or the curve would be applied
    // again on top of itself each frame.
    particle.size *= sizeOverLife.Evaluate(particle.age());
    if (isLocal) {
        particle.position = transform().TransformPoint(particle.position);
        particle.velocity = transform().matrix() * Vector4(particle.velocity, 0);
        particle.size *= scale();
    }
    return particle;
}

void ParticleSystem::AddModels(std::vector<ModelInstance>& instances) const {
    if (!model) return;
    for (const Particle& stored : _particles) {
        const Particle particle = InWorld(stored);
        const Matrix4 matrix =
            glm::translate(Matrix4(1), particle.position) * glm::mat4_cast(AngleAxis(particle.rotation, particle.axis));
        instances.push_back(
            {model, glm::scale(matrix, Vector3(particle.size)), drawnMaterial(), ColorOf(particle), shadows});
    }
}

void ParticleSystem::Draw(DrawList& list, const Viewpoint& viewpoint) const {
    Vector3 right = viewpoint.right;
    Vector3 up = viewpoint.up;
    if (facing != Facing::Camera) {
        right = transform().right();
        up = facing == Facing::Ground ? transform().forward() : transform().up();
    }

    list.SetBrush({.texture = TextureOrDot(sprite), .material = drawnMaterial(), .additive = additive});
    for (const Particle& stored : _particles) {
        const Particle particle = InWorld(stored);
        Vector2 heading = OnUnitCircle(particle.rotation);
        float length = particle.size;
        const Vector2 motion(glm::dot(particle.velocity, right), glm::dot(particle.velocity, up));
        // A size of 0.2, a motion of 3 and a stretch of 0.1 give a length of 0.5 and leave the
        // width at 0.2. Motion at right angles to the quad's plane has no heading there, so the
        // rotation is kept.
        if (stretch > 0 && Normalized(motion) != Vector2(0)) {
            heading = Normalized(motion);
            length += glm::length(motion) * stretch;
        }
        AddCenteredQuad(list, particle.position, (right * heading.x + up * heading.y) * (length / 2),
                        (up * heading.x - right * heading.y) * (particle.size / 2), ColorOf(particle));
    }
}

void ParticleSystem::Fields(FieldList& fields) {
    Renderer::Fields(fields);
    fields.Add("playOnEnable", playOnEnable).Add("loop", loop).Add("usesUnscaledTime", usesUnscaledTime);
    fields.Add("delay", delay).Add("duration", duration).Add("burst", burst).Add("rate", rate);
    fields.Add("ratePerUnit", ratePerUnit).Add("maxParticles", maxParticles);
    fields.Add("shape", shape).Add("radius", radius).Add("angle", angle).Add("box", box).Add("isLocal", isLocal);
    fields.Add("lifetime", lifetime).Add("speed", speed).Add("size", size).Add("rotation", rotation).Add("spin", spin);
    fields.Add("startColor", startColor).Add("colors", colors).Add("velocity", velocity);
    fields.Add("gravity", gravity).Add("drag", drag).Add("bounce", bounce);
    fields.Add("sizeOverLife", sizeOverLife).Add("colorOverLife", colorOverLife);
    fields.Add("sprite", sprite).Add("model", model).Add("facing", facing).Add("stretch", stretch);
    fields.Add("additive", additive);
}

void ParticleSystem::Validate(const ContentNode& node) const {
    // EmitOverTime takes a remainder by duration and age() divides by the lifetime, so neither may
    // be 0.
    node.Require(duration > 0, "duration", "must be positive");
    node.Require(lifetime.least > 0 && lifetime.most > 0, "lifetime", "must be positive");
}

void ParticleSystem::OnCreate() { _random = RandomStream(Graphics::NextEffectSeed()); }

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    // Set before Begin, since List does nothing off the stage. The last check lists a system that
    // was played or filled while disabled.
    _isOnStage = true;
    if (playOnEnable) Begin();
    if (_isEmitting || !_particles.empty()) List();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    _isOnStage = false;
    // Emission and particles must end first, or UnlistIfIdle would return early and leave the
    // stage a pointer to a disabled system.
    _isEmitting = false;
    _particles.clear();
    UnlistIfIdle();
}

}  // namespace Corvane::Engine
