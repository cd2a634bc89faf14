#pragma once

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace Corvane::Engine {

class SceneObject;

/// Where a scene object stands, relative to its parent and in the world.
class Transform final : public Object {
public:
    SceneObject& object() const { return _object; }

    const Vector3& localPosition() const { return _localPosition; }
    const Quaternion& localRotation() const { return _localRotation; }
    const Vector3& localScale() const { return _localScale; }
    void setLocalPosition(const Vector3& position);
    void setLocalRotation(const Quaternion& rotation);
    void setLocalScale(const Vector3& scale);

    Vector3 position() const;
    // A root's placement in the world is its local one, with no need to work out its matrix.
    const Quaternion& rotation() const { return _parent ? world().rotation : _localRotation; }
    /// The product of the scales up the hierarchy.
    const Vector3& scale() const { return _parent ? world().scale : _localScale; }
    void setPosition(const Vector3& position);
    void setRotation(const Quaternion& rotation);

    Vector3 forward() const { return rotation() * Axis::forward; }
    Vector3 right() const { return rotation() * Axis::right; }
    Vector3 up() const { return rotation() * Axis::up; }

    /// From local space to world space.
    const Matrix4& matrix() const { return world().matrix; }
    Vector3 TransformPoint(const Vector3& local) const {
        return local == Vector3() ? position() : Vector3(matrix() * Vector4(local, 1));
    }
    /// An axis that is scaled to nothing maps to 0.
    Vector3 InverseTransformPoint(const Vector3& point) const;

    /// Turns about the object's own axes.
    void Rotate(const Vector3& eulerDegrees);
    void LookAt(const Vector3& point);

    /// Changes whenever the placement in the world may have changed.
    std::uint32_t version() const {
        world();
        return _version;
    }

private:
    friend SceneObject;

    struct World {
        Matrix4 matrix;
        Quaternion rotation;
        Vector3 scale;
    };

    explicit Transform(SceneObject& object) : _object(object) {}

    /// Worked out when read, and only when this or a transform above has changed since: a move touches nothing
    /// below it.
    const World& world() const;
    void Refresh(const Transform* parent) const;
    void MarkStale() { _isStale = true; }

    SceneObject& _object;
    // What a read of the position needs shares one cache line: the flags, the versions, the parent and the local
    // position.
    mutable bool _isStale = true;
    mutable std::uint32_t _version = 0;
    /// The parent's version when this was last worked out.
    mutable std::uint32_t _parentVersion = 0;
    /// The transform of the object's parent, kept here so that a read does not touch the object.
    const Transform* _parent = nullptr;
    Vector3 _localPosition;
    Quaternion _localRotation;
    Vector3 _localScale{1};
    mutable World _world;
};

}  // namespace Corvane::Engine
