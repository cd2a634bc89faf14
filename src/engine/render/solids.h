#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace Corvane::Engine {

/// The bare surface of one primitive. Its triangles may wind either way: the normals say which side is out.
struct Solid {
    struct Point {
        Vector3 position;
        Vector3 normal;
    };

    std::vector<Point> points;
    std::vector<glm::uvec3> triangles;

    void Transform(const Matrix4& matrix);
    /// Scales x and z from 1 at the bottom to these factors at the top.
    void Taper(Vector2 top);
    /// Gives every triangle a normal of its own.
    void Facet();
    /// The lowest and the highest y.
    Vector2 HeightRange() const;
};

/// A line in a plane, with the outward normal at each point.
struct ProfilePoint {
    Vector2 position;
    Vector2 normal;
};
using Profile = std::vector<ProfilePoint>;

/// How corners are rounded off. A radius too large for the shape is reduced.
struct Bevel {
    float radius = 0;
    int steps = 1;
};

namespace Solids {

/// Part of a circle. Angles are in degrees from +x toward +y.
Profile Arc(Vector2 center, float radius, float from, float to, int steps);
/// Straight lines between the corners, whose outside is on the right.
Profile Polyline(std::vector<Vector2> corners, bool isClosed, Bevel bevel);

/// Sweeps a profile of (radius, height) about y. Less than a full turn is centred on +z.
Solid Lathe(const Profile& profile, int sides, float degrees);
/// A simple polygon in x and y, given a thickness along z.
Solid Prism(std::vector<Vector2> outline, float depth, Bevel bevel);

}  // namespace Solids
}  // namespace Corvane::Engine
