#include "engine/navigation/navigation_mesh.h"

#include <glm/gtc/type_ptr.hpp>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <array>

#include "engine/navigation/navigation_bake.h"

namespace Corvane::Engine {
namespace {

constexpr int maxSearchNodes = 4096;
constexpr int maxPathLength = 256;
/// How far off the mesh a path's goal may lie.
constexpr float goalReach = 10;

}  // namespace

struct NavigationMesh::Data {
    struct Spot {
        dtPolyRef polygon = 0;
        Vector3 point;
    };

    dtNavMesh mesh;
    dtNavMeshQuery query;
    dtQueryFilter filter;
    std::array<dtPolyRef, maxPathLength> polygons{};
    std::array<Vector3, maxPathLength> corners;

    Spot NearestIn(const Vector3& point, const Vector3& reach) const {
        Spot spot;
        query.findNearestPoly(&point.x, &reach.x, &filter, &spot.polygon, glm::value_ptr(spot.point));
        return spot;
    }

    std::optional<Spot> Nearest(const Vector3& point, float maxDistance) const {
        if (!IsFinite(point)) return std::nullopt;
        // Most points lie over the mesh, and for those a search straight down meets few polygons.
        Spot spot = NearestIn(point, {0, maxDistance, 0});
        if (!spot.polygon || !NearlyEqual(Flattened(spot.point), Flattened(point))) {
            spot = NearestIn(point, Vector3(maxDistance));
        }
        return spot.polygon && glm::distance(spot.point, point) <= maxDistance ? std::optional(spot) : std::nullopt;
    }
};

NavigationMesh::NavigationMesh(std::span<const ColliderShape> floors, std::span<const ColliderShape> obstacles,
                               const Settings& settings)
    : _data(std::make_unique<Data>()), _walkerRadius(settings.walkerRadius) {
    BakeNavigation(floors, obstacles, settings, _data->mesh);
    if (dtStatusFailed(_data->query.init(&_data->mesh, maxSearchNodes))) throw std::bad_alloc();
}

NavigationMesh::~NavigationMesh() = default;

void NavigationMesh::FindPath(const Vector3& from, const Vector3& to, std::vector<Vector3>& corners) const {
    corners.clear();
    Data& data = *_data;
    // A walker that was pushed against a wall or to the brink of a pit stands just off the mesh.
    const auto start = data.Nearest(from, 2 * _walkerRadius);
    const auto goal = data.Nearest(to, goalReach);
    if (!start || !goal) return;

    int polygonCount = 0;
    data.query.findPath(start->polygon, goal->polygon, &start->point.x, &goal->point.x, &data.filter,
                        data.polygons.data(), &polygonCount, maxPathLength);
    if (polygonCount == 0) return;

    // This ends at the point of the last polygon that is closest to the goal, also when the goal is cut off.
    int cornerCount = 0;
    data.query.findStraightPath(&start->point.x, &goal->point.x, data.polygons.data(), polygonCount,
                                glm::value_ptr(data.corners[0]), nullptr, nullptr, &cornerCount, maxPathLength);
    corners.assign(data.corners.begin(), data.corners.begin() + cornerCount);
}

std::optional<Vector3> NavigationMesh::NearestPoint(const Vector3& point, float maxDistance) const {
    const auto spot = _data->Nearest(point, maxDistance);
    return spot ? std::optional(spot->point) : std::nullopt;
}

}  // namespace Corvane::Engine
