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
    setLocalRotation(_parent ? glm::conjugate(_parent->rotation()) * rotation : rotation);
}

Vector3 Transform::InverseTransformPoint(const Vector3& point) const {
    const Vector3 inParent = _parent ? _parent->InverseTransformPoint(point) : point;
    Vector3 local = glm::conjugate(_localRotation) * (inParent - _localPosition);
    for (int axis = 0; axis < 3; ++axis) local[axis] = _localScale[axis] == 0 ? 0 : local[axis] / _localScale[axis];
    return local;
}

void Transform::Rotate(const Vector3& eulerDegrees) {
    setLocalRotation(glm::normalize(_localRotation * FromEuler(eulerDegrees)));
}

void Transform::LookAt(const Vector3& point) { setRotation(LookRotation(point - position())); }

const Transform::World& Transform::world() const {
    if (_parent) {
        const World& above = _parent->world();
        if (_isStale || above.version != _parentVersion) Refresh(&above);
    } else if (_isStale) {
        Refresh(nullptr);
    }
    return _world;
}

void Transform::Refresh(const World* parent) const {
    Matrix4 local = glm::mat4_cast(_localRotation);
    for (int axis = 0; axis < 3; ++axis) local[axis] *= _localScale[axis];
    local[3] = Vector4(_localPosition, 1);

    if (parent) {
        _world = {parent->matrix * local, parent->rotation * _localRotation, parent->scale * _localScale,
                  _world.version};
        _parentVersion = parent->version;
    } else {
        _world = {local, _localRotation, _localScale, _world.version};
    }
    ++_world.version;
    _isStale = false;
}

}  // namespace Corvane::Engine
