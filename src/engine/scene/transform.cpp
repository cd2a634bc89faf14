/*
 * Works out world placements only when they are read. A setter stores the local value and marks
 * just its own transform stale; world() later brings the parents up to date from the top down and
 * compares versions to see whether this one needs a refresh. The setters for world space convert
 * into the parent's space and go through the local ones, so a change has one way in.
 */
#include "engine/scene/transform.h"

namespace Corvane::Engine {

void Transform::setLocalPosition(const Vector3& position) {
    if (position == _localPosition) return;
    _localPosition = position;
    MarkStale();
}

void Transform::setLocalRotation(const Quaternion& rotation) {
    if (rotation == _localRotation) return;
    _localRotation = rotation;
    MarkStale();
}

void Transform::setLocalScale(const Vector3& scale) {
    if (scale == _localScale) return;
    _localScale = scale;
    MarkStale();
}

void Transform::setPosition(const Vector3& position) {
    setLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

void Transform::setRotation(const Quaternion& rotation) {
    // The conjugate undoes the parent's turn only for unit quaternions, so rotations have to be
    // normalized.
    setLocalRotation(_parent ? glm::conjugate(_parent->rotation()) * rotation : rotation);
}

Vector3 Transform::InverseTransformPoint(const Vector3& point) const {
    const Vector3 inParent = _parent ? _parent->InverseTransformPoint(point) : point;
    // Undoes Refresh in reverse order: the translation, then the rotation, then the scale.
    Vector3 local = glm::conjugate(_localRotation) * (inParent - _localPosition);
    for (int axis = 0; axis < 3; ++axis) local[axis] = _localScale[axis] == 0 ? 0 : local[axis] / _localScale[axis];
    return local;
}

void Transform::Rotate(const Vector3& eulerDegrees) {
    setLocalRotation(glm::normalize(_localRotation * FromEuler(eulerDegrees)));
}

void Transform::LookAt(const Vector3& point) { setRotation(LookRotation(point - position())); }

Vector3 Transform::position() const {
    // A root stands at its local position, and a child at its parent's origin stands where its parent does: neither
    // needs its matrix worked out for that.
    if (!_parent) return _localPosition;
    if (_localPosition == Vector3()) return _parent->position();
    return matrix()[3];
}

const Transform::World& Transform::world() const {
    if (_parent) {
        _parent->world();
        // A parent that moved has a new version by now, since the call above refreshed it.
        if (_isStale || _parent->_version != _parentVersion) Refresh(_parent);
    } else if (_isStale) {
        Refresh(nullptr);
    }
    return _world;
}

void Transform::Refresh(const Transform* parent) const {
    Matrix4 local = glm::mat4_cast(_localRotation);
    for (int axis = 0; axis < 3; ++axis) local[axis] *= _localScale[axis];
    local[3] = Vector4(_localPosition, 1);

    if (parent) {
        const World& above = parent->_world;
        // Scales multiply axis by axis, whatever the rotations between: 3 below 2 gives 6.
        _world = {above.matrix * local, above.rotation * _localRotation, above.scale * _localScale};
        _parentVersion = parent->_version;
    } else {
        _world = {local, _localRotation, _localScale};
    }
    ++_version;
    _isStale = false;
}

}  // namespace Corvane::Engine
