/*
 * Turns what the game asks of a body into the shift that it wants in a step, and shows the body
 * between steps. Placing, a target and a moved transform leave marks that BeginStep uses up, and
 * without them the velocity decides.
 */
#include "engine/physics/rigidbody.h"

#include <utility>

#include "engine/assets/fields.h"
#include "engine/physics/collision_world.h"
#include "engine/physics/physics.h"

namespace Corvane::Engine {

void Rigidbody::Fields(FieldList& fields) { fields.Add("mass", mass); }

void Rigidbody::Validate(const ContentNode& node) const { node.Require(mass > 0, "mass", "must be positive"); }

Vector3 Rigidbody::position() const { return !isRunning() || wasTransformMoved() ? transform().position() : _position; }

void Rigidbody::Place(const Vector3& position) {
    if (!IsFinite(position)) return;
    _position = _previousPosition = position;
    _target.reset();
    _wasPlaced = true;
    _wasCarried = false;
    Show(1);
    Physics::world().RefreshBeforeNextQuery(*this);
}

void Rigidbody::OnEnable() {
    _isNew = true;
    Place(transform().position());
    // Place has set this, but being enabled must not cost the body its velocity in the first step.
    _wasPlaced = false;
    Physics::current()._bodies.Add(*this);
}

void Rigidbody::OnDisable() {
    _velocity = {};
    Physics::current()._bodies.Remove(*this);
}

void Rigidbody::FollowTransform() {
    if (!wasTransformMoved()) return;
    _position = _previousPosition = transform().position();
    _shownLocalPosition = transform().localPosition();
    // A body fresh from its pool is only being put at its starting point.
    _wasCarried = !_isNew;
}

void Rigidbody::BeginStep(float seconds) {
    FollowTransform();
    _previousPosition = _position;
    _isNew = false;
    const std::optional<Vector3> target = std::exchange(_target, std::nullopt);
    const bool wasPlaced = std::exchange(_wasPlaced, false);
    _shift.reset();
    // The shift stays empty for a body that was put somewhere. A target given after Place still
    // counts, but not one beside a moved transform.
    if (std::exchange(_wasCarried, false) || (wasPlaced && !target)) return;

    const Vector3 shift = target ? *target - _position : _velocity * seconds;
    _shift = IsFinite(shift) ? shift : Vector3();
}

void Rigidbody::Show(float progress) {
    const Vector3 shown = progress < 1 ? Lerp(_previousPosition, _position, progress) : _position;
    if (shown != transform().position()) transform().setPosition(shown);
    // Remembered so that FollowTransform does not take this write for a move by the game.
    _shownLocalPosition = transform().localPosition();
}

}  // namespace Corvane::Engine
