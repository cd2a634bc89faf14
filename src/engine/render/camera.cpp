/*
 * Turns a camera's settings and its object's transform into a clip matrix, conversions between
 * world, viewport and screen points, and a rough visibility test. The matrix and the conversions
 * all take their size from HalfExtentsAt, so that a point lands on the same pixel whether it is
 * drawn or computed. While enabled, a camera is listed on the graphics stage, which is where the
 * search for the main one looks.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/host/device.h"
#include "engine/render/graphics.h"
#include "engine/render/texture.h"

namespace Corvane::Engine {

// Reads the planes straight out of the matrix. GLM stores columns, so the transpose makes rows
// reachable by index; i / 2 picks the x, y or z row and the parity of i picks the side, as with i
// = 3, which gives row 3 minus row 1, the top. Dividing by the normal's length makes a dot product
// with a point a distance in world units, which Touches compares with a radius.
Frustum::Frustum(const Matrix4& worldToClip) {
    const Matrix4 rows = glm::transpose(worldToClip);
    for (int i = 0; i < 6; ++i) {
        const Vector4 plane = i % 2 ? rows[3] - rows[i / 2] : rows[3] + rows[i / 2];
        _planes[i] = plane / glm::length(Vector3(plane));
    }
}

// Plane normals point inward, so a sphere is rejected once its center lies more than a radius
// behind one plane. Near a corner a sphere just outside can still pass, which costs a needless
// draw but hides nothing.
bool Frustum::Touches(const Vector3& center, float radius) const {
    return std::ranges::all_of(_planes,
                               [&](const Vector4& plane) { return glm::dot(plane, Vector4(center, 1)) >= -radius; });
}

// If several enabled cameras carry the tag, the first in the stage's order is returned.
Camera* Camera::main() {  // NOLINT(bugprone-exception-escape)
    for (const auto& [id, camera] : Graphics::stage().cameras) {
        if (camera->object().tag() == mainTag) return camera;
    }
    return nullptr;
}

// The lower bound of 1 keeps aspect from dividing by zero when the screen has no area.
Vector2Int Camera::pixelSize() const { return glm::max(target ? target->size() : Device::screenSize(), 1); }

float Camera::aspect() const {
    const Vector2 size = pixelSize();
    return size.x / size.y;
}

// The last factor widens a narrow view: with minAspect 1.6 and a ratio of 0.8 it is 2, so the
// height doubles and the width becomes 0.8 * 2 = 1.6 times the plain height, just as at a ratio of
// 1.6. The angle is clamped because the tangent has to stay positive and finite. An orthographic
// camera ignores the distance.
Vector2 Camera::HalfExtentsAt(float distance) const {
    const float ratio = aspect();
    const float height =
        isOrthographic ? orthographicSize : distance * std::tan(glm::radians(std::clamp(fieldOfView, 0.1f, 179.f)) / 2);
    return Vector2(ratio, 1) * height * std::max(1.0f, minAspect / ratio);
}

// At distance 1 the half height is the tangent of half the angle, so the arctangent gives back the
// angle with the minAspect widening included. For 60 degrees, tan 30 is 0.577 and the result is 60
// again.
Matrix4 Camera::worldToClip() const {
    const Vector2 half = HalfExtentsAt(1);
    const Matrix4 projection = isOrthographic
                                   ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane)
                                   : glm::perspectiveLH_NO(2 * std::atan(half.y), aspect(), nearPlane, farPlane);
    // The inverse of the object's placement: the point is first moved by the negated position,
    // then turned by the conjugate rotation. The object's scale plays no part.
    return projection * glm::translate(glm::mat4_cast(glm::conjugate(transform().rotation())), -transform().position());
}

// Under perspective a point in the camera's own plane would divide by zero, hence the tiny
// substitute depth. Behind the camera the half extents turn negative and mirror x and y;
// ViewportToWorld uses the same negative extents, so the round trip still holds.
Vector3 Camera::WorldToViewport(const Vector3& point) const {
    const Vector3 local = glm::conjugate(transform().rotation()) * (point - transform().position());
    constexpr float nearest = 1e-5f;
    const Vector2 half = HalfExtentsAt(std::abs(local.z) < nearest ? nearest : local.z);
    return {Vector2(local) / half * 0.5f + 0.5f, local.z};
}

Vector3 Camera::ViewportToWorld(const Vector3& point) const {
    const Vector3 local((Vector2(point) * 2.0f - 1.0f) * HalfExtentsAt(point.z), point.z);
    return transform().position() + transform().rotation() * local;
}

Vector3 Camera::WorldToScreen(const Vector3& point) const { return WorldToViewport(point) * Vector3(pixelSize(), 1); }

Vector3 Camera::ScreenToWorld(const Vector3& point) const { return ViewportToWorld(point / Vector3(pixelSize(), 1)); }

// The direction is scaled to advance one unit along the forward axis, not to unit length, so
// distance is a depth. A plane nearly parallel to the line or behind the camera gives nothing,
// while one beyond farPlane still counts. Flipping the normal changes both signs and leaves the
// result alone.
std::optional<Vector3> Camera::ScreenToPlane(Vector2 screenPoint, const Vector3& planePoint,
                                             const Vector3& normal) const {
    const Vector3 origin = ScreenToWorld({screenPoint, 0});
    const Vector3 direction = (ScreenToWorld({screenPoint, farPlane}) - origin) / farPlane;
    const float approach = glm::dot(direction, normal);
    if (std::abs(approach) < 1e-6f) return std::nullopt;
    const float distance = glm::dot(planePoint - origin, normal) / approach;
    if (distance < 0) return std::nullopt;
    return origin + direction * distance;
}

void Camera::Fields(FieldList& fields) {
    fields.Add("isOrthographic", isOrthographic).Add("fieldOfView", fieldOfView);
    fields.Add("orthographicSize", orthographicSize).Add("minAspect", minAspect);
    fields.Add("nearPlane", nearPlane).Add("farPlane", farPlane).Add("layers", layers).Add("order", order);
    fields.Add("background", background).Add("target", target);
}

void Camera::Validate(const ContentNode& node) const {
    // Perspective projection divides by the near distance; an orthographic one may start at or
    // behind the camera.
    node.Require(isOrthographic || nearPlane > 0, "nearPlane", "must be positive");
    node.Require(farPlane > nearPlane, "farPlane", "must lie beyond the near plane");
    node.Require(orthographicSize > 0, "orthographicSize", "must be positive");
}

// The stage receives a bare pointer, so the entry has to be removed before the camera is
// destroyed.
void Camera::OnEnable() { Graphics::stage().cameras.Add(instanceId(), this); }
void Camera::OnDisable() { Graphics::stage().cameras.Remove(instanceId()); }

}  // namespace Corvane::Engine
