/*
 * Builds surfaces with normals from flat outlines. Arc and Polyline make profiles, Lathe turns one
 * about y, and Prism stacks rounded rings of an outline along z and closes the ends with
 * triangles. Both solids lay their points out in rows of equal length, which Stitch joins, so the
 * number of points per corner must not vary. The methods of Solid then reshape the finished points
 * and keep the normals matching.
 */
#include "engine/render/solids.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace Corvane::Engine {
namespace {

float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }
Vector2 Direction(float radians) { return {std::cos(radians), std::sin(radians)}; }

Vector2 RightOf(Vector2 from, Vector2 to) {
    const Vector2 along = Normalized(to - from);
    return {along.y, -along.x};
}

/// Where two edges meet.
struct Corner {
    Corner(Vector2 before, Vector2 at, Vector2 after)
        : position(at), firstNormal(RightOf(before, at)), lastNormal(RightOf(at, after)) {
        // Positive for a left turn, which is a convex corner as the outside lies on the right.
        turn = std::atan2(Cross(firstNormal, lastNormal), glm::dot(firstNormal, lastNormal));
        // Its dot product with either normal is 1, so a shift by miter * d moves both edges by d.
        // Normals (1, 0) and (0, 1) give (1, 1). The floor bounds the length at a hairpin.
        miter = (firstNormal + lastNormal) / std::max(1 + glm::dot(firstNormal, lastNormal), 0.01f);
        const float shortEdge = std::min(glm::distance(before, at), glm::distance(at, after));
        // Rounding uses up radius * tan(turn / 2) of each edge. Half of the shorter edge is the
        // limit, so that neighbouring corners do not overlap: a right angle with an edge of 2
        // allows 1.
        largestRadius = shortEdge / 2 / std::max(std::tan(std::abs(turn) / 2), 0.01f);
    }

    /// The corner's points on an outline that lies `radius` outside of one shrunk by `inset`.
    void AddTo(Profile& profile, float inset, float radius, int steps) const {
        // Adds steps + 1 points whatever the corner, and needs at least one step. A square corner
        // at (1, 1) with inset and radius 0.2 has its centre at (0.8, 0.8) and runs from (1, 0.8)
        // to (0.8, 1). A corner that turns inward repeats one point and turns only the normal.
        const Vector2 center = position - miter * inset;
        const float first = std::atan2(firstNormal.y, firstNormal.x);
        for (int step = 0; step <= steps; ++step) {
            const Vector2 normal = Direction(first + turn * step / steps);
            profile.push_back({center + (turn > 0 ? normal : miter) * radius, normal});
        }
    }

    Vector2 position;
    Vector2 firstNormal;
    Vector2 lastNormal;
    Vector2 miter;
    float turn;
    float largestRadius;
};

Corner CornerOf(const std::vector<Vector2>& points, std::size_t index) {
    const std::size_t count = points.size();
    return {points[(index + count - 1) % count], points[index], points[(index + 1) % count]};
}

/// Joins the solid's points, which lie in rows of equal length, into a sheet.
void Stitch(Solid& solid, std::uint32_t rowLength) {
    for (std::uint32_t i = 0; i + rowLength < solid.points.size(); ++i) {
        // The end of a row has no neighbour: with rows of 3, point 2 is skipped, or it would be
        // joined to the start of the next row.
        if ((i + 1) % rowLength == 0) continue;
        solid.triangles.emplace_back(i, i + 1, i + rowLength + 1);
        solid.triangles.emplace_back(i, i + rowLength + 1, i + rowLength);
    }
}

/// Cuts the ears off a counter-clockwise polygon one by one.
std::vector<glm::uvec3> Triangulate(const std::vector<Vector2>& polygon) {
    std::vector<std::uint32_t> left(polygon.size());
    std::iota(left.begin(), left.end(), 0);
    const auto triangleAt = [&](std::size_t i) {
        return glm::uvec3(left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]);
    };
    const auto isEar = [&](glm::uvec3 triangle) {
        const Vector2 a = polygon[triangle.x], b = polygon[triangle.y], c = polygon[triangle.z];
        return Cross(b - a, c - b) > 0 && std::ranges::none_of(left, [&](std::uint32_t other) {
                   const Vector2 p = polygon[other];
                   return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
                          Cross(a - c, p - c) >= 0;
               });
    };

    std::vector<glm::uvec3> triangles;
    while (left.size() >= 3) {
        // If no ear is found, the last corner is cut anyway, so each round removes one point and
        // the loop ends.
        std::size_t ear = 0;
        while (ear + 1 < left.size() && !isEar(triangleAt(ear))) ++ear;
        triangles.push_back(triangleAt(ear));
        left.erase(left.begin() + ear);
    }
    return triangles;
}

}  // namespace

void Solid::Transform(const Matrix4& matrix) {
    // The inverse transpose keeps normals at right angles to the surface under uneven scaling. The
    // matrix must be invertible.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(matrix)));
    for (Point& point : points) {
        point = {matrix * Vector4(point.position, 1), Normalized(normalMatrix * point.normal)};
    }
}

void Solid::Taper(Vector2 top) {
    const Vector2 range = HeightRange();
    if (range.y <= range.x) return;
    const Vector2 slope = (top - 1.0f) / (range.y - range.x);
    for (auto& [position, normal] : points) {
        // With a top of 0.5 and a height of 2, the scale halfway up is 0.75. The floor keeps a top
        // of 0 from causing a division by zero.
        const Vector2 scale = glm::max(1.0f + slope * (position.y - range.x), 0.001f);
        const Vector2 across = Vector2(normal.x, normal.z) / scale;
        // This needs the position before scaling, so the normal is worked out first. A side that
        // narrows upward gets a normal tilted up.
        const float lean = glm::dot(across * slope, Vector2(position.x, position.z));
        normal = Normalized(Vector3(across.x, normal.y - lean, across.y));
        position *= Vector3(scale.x, 1, scale.y);
    }
}

void Solid::Facet() {
    std::vector<Point> corners;
    for (glm::uvec3& triangle : triangles) {
        const Point &a = points[triangle.x], &b = points[triangle.y], &c = points[triangle.z];
        Vector3 normal = glm::cross(Normalized(b.position - a.position), Normalized(c.position - a.position));
        // The winding does not tell the outside, so the old normals decide the sign.
        normal = Normalized(glm::dot(normal, a.normal + b.normal + c.normal) < 0 ? -normal : normal);
        triangle = glm::uvec3(0, 1, 2) + static_cast<std::uint32_t>(corners.size());
        corners.insert(corners.end(), {{a.position, normal}, {b.position, normal}, {c.position, normal}});
    }
    points = std::move(corners);
}

Vector2 Solid::HeightRange() const {
    Vector2 range(std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest());
    for (const Point& point : points)
        range = {std::min(range.x, point.position.y), std::max(range.y, point.position.y)};
    return range;
}

Profile Solids::Arc(Vector2 center, float radius, float from, float to, int steps) {
    Profile profile;
    for (int step = 0; step <= steps; ++step) {
        const Vector2 normal = Direction(glm::radians(Lerp(from, to, static_cast<float>(step) / steps)));
        profile.push_back({center + normal * radius, normal});
    }
    return profile;
}

Profile Solids::Polyline(std::vector<Vector2> corners, bool isClosed, Bevel bevel) {
    // A repeated corner would make an edge without a direction.
    corners.erase(std::unique(corners.begin(), corners.end()), corners.end());
    if (corners.size() < 2) return {};

    Profile profile;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Corner corner = CornerOf(corners, i);
        if (!isClosed && i == 0) {
            profile.push_back({corner.position, corner.lastNormal});
        } else if (!isClosed && i + 1 == corners.size()) {
            profile.push_back({corner.position, corner.firstNormal});
        } else {
            const float radius = std::min(bevel.radius, corner.largestRadius);
            // With inset and radius equal, the edges stay where they were and only the corner is
            // cut back.
            corner.AddTo(profile, radius, radius, bevel.steps);
        }
    }
    if (isClosed) profile.push_back(profile.front());
    return profile;
}

Solid Solids::Lathe(const Profile& profile, int sides, float degrees) {
    Solid solid;
    for (const auto& [position, normal] : profile) {
        for (int side = 0; side <= sides; ++side) {
            // 180 degrees in 2 sides give +x, +z and -x. After a full turn the last point lies on
            // the first, which closes the seam.
            const Vector2 out = Direction(glm::radians(90 + degrees * (static_cast<float>(side) / sides - 0.5f)));
            solid.points.push_back(
                {{out.x * position.x, position.y, out.y * position.x}, {out.x * normal.x, normal.y, out.y * normal.x}});
        }
    }
    Stitch(solid, sides + 1);
    return solid;
}

Solid Solids::Prism(std::vector<Vector2> outline, float depth, Bevel bevel) {
    // The sum is twice the signed area, negative for a clockwise outline. Corner and Triangulate
    // need it counter-clockwise.
    float area = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) area += Cross(outline[i], outline[(i + 1) % outline.size()]);
    if (area < 0) std::ranges::reverse(outline);

    std::vector<Corner> corners;
    float radius = std::min(bevel.radius, depth / 2);
    for (std::size_t i = 0; i < outline.size(); ++i) {
        // One radius serves the whole solid, so the tightest corner or half the depth decides.
        radius = std::min(radius, corners.emplace_back(CornerOf(outline, i)).largestRadius);
    }

    Solid solid;
    Profile ring;
    const float inner = depth / 2 - radius;
    // A level's x is how far the ring reaches out from the shrunk outline, and its y is the height
    // along z. Depth 1, radius 0.1 and one step give (0, -0.5), (0.1, -0.4), (0.1, 0.4) and (0,
    // 0.5); the middle gap becomes the side wall.
    for (const auto& half :
         {Arc({0, -inner}, radius, -90, 0, bevel.steps), Arc({0, inner}, radius, 0, 90, bevel.steps)}) {
        for (const ProfilePoint& level : half) {
            ring.clear();
            for (const Corner& corner : corners) corner.AddTo(ring, radius, level.position.x, bevel.steps);
            ring.push_back(ring.front());
            for (const auto& [position, normal] : ring) {
                solid.points.push_back({{position, level.position.y}, {normal * level.normal.x, level.normal.y}});
            }
        }
    }
    const auto ringLength = static_cast<std::uint32_t>(ring.size());
    Stitch(solid, ringLength);

    const auto lastRing = static_cast<std::uint32_t>(solid.points.size()) - ringLength;
    for (const glm::uvec3& triangle : Triangulate(outline)) {
        // On the first and last ring the reach is 0, so a corner's points coincide and the first
        // of them stands for it. Their normals point along z, so the flat ends can share them.
        const glm::uvec3 first = triangle * static_cast<std::uint32_t>(bevel.steps + 1);
        solid.triangles.insert(solid.triangles.end(), {first, first + lastRing});
    }
    return solid;
}

}  // namespace Corvane::Engine
