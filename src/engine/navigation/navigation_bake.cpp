/*
 * Turns floor and obstacle shapes into a Detour mesh by way of Recast. Floors are rasterized into
 * a flat grid, obstacles blank out cells, the rest shrinks by the walker's radius, and what
 * remains is traced into polygons and packed into the caller's mesh. Heights stay near 0 until
 * Store writes the real one into the bounds. Failures go through Check, which throws, and the
 * Owned handles then free the Recast objects.
 */
#include "engine/navigation/navigation_bake.h"

#include <glm/gtc/type_ptr.hpp>
#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <stdexcept>

namespace Corvane::Engine {
namespace {

// The ground is level, so it is baked as the lowest layer of cells and lifted to its height at the end.
constexpr float cellHeight = 1;
// Counted in cells of height. A floor drawn at 0.5 fills the cell from 0 to 1, so its surface lies
// at 1, within the 0 to 2 in which obstacles are marked.
constexpr int headroom = 2;
constexpr float maxOutlineErrorInCells = 1.1f;
constexpr int maxCellsAcross = 4096;

// Recast objects must go back through their own free functions, so the deleter is a function
// pointer given with each object.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Check(bool hasSucceeded, const char* problem = "the floor is too intricate") {
    if (!hasSucceeded) throw std::runtime_error(std::string("Cannot bake a navigation mesh: ") + problem);
}

/// A shape as seen from above, grown by a margin.
std::vector<Vector3> OutlineOf(const ColliderShape& shape, float margin) {
    // The corners go round the shape in order, which both the triangle fan and the convex marking
    // rely on. A negative margin shrinks the outline.
    std::vector<Vector3> corners;
    const Vector3 center = Flattened(shape.center) + Axis::up * (cellHeight / 2);
    if (shape.isBox()) {
        for (const Vector3& signs : {Vector3(-1, 0, -1), Vector3(-1, 0, 1), Vector3(1, 0, 1), Vector3(1, 0, -1)}) {
            corners.push_back(center + Flattened(shape.rotation * ((shape.halfSize + margin) * signs)));
        }
    } else {
        // Twelve corners lie on the circle, so between them the outline cuts inside it, at worst
        // to cos 15°, or about 0.97 of the radius.
        for (float angle = 0; angle < 360; angle += 30) {
            corners.push_back(center + Yaw(angle) * Axis::forward * (shape.radius + margin));
        }
    }
    return corners;
}

Owned<rcCompactHeightfield> RasterizeFloors(rcContext& context, std::span<const ColliderShape> floors,
                                            const Extent& extent, float cellSize) {
    const Vector3 min(extent.min.x, 0, extent.min.z);
    const Vector3 max(extent.max.x, cellHeight, extent.max.z);
    // Rounded up so that the last, partly covered cell still exists: 10.1 units at 0.125 need 81
    // cells. At that cell size 4096 cells span 512 units.
    const int width = TruncateToInt(std::ceil((max.x - min.x) / cellSize));
    const int depth = TruncateToInt(std::ceil((max.z - min.z) / cellSize));
    Check(width <= maxCellsAcross && depth <= maxCellsAcross, "the floor is too large for the cell size");

    const Owned<rcHeightfield> field(rcAllocHeightfield(), rcFreeHeightField);
    Check(rcCreateHeightfield(&context, *field, width, depth, &min.x, &max.x, cellSize, cellHeight));
    for (const ColliderShape& floor : floors) {
        // A cell counts once it is touched, so an edge on the grid would claim the cells beyond it.
        const std::vector<Vector3> outline = OutlineOf(floor, -cellSize / 20);
        // A fan around the first corner, valid because the outline is convex: a box gives 2
        // triangles, a round shape 10.
        for (std::size_t i = 2; i < outline.size(); ++i) {
            Check(rcRasterizeTriangle(&context, glm::value_ptr(outline[0]), glm::value_ptr(outline[i - 1]),
                                      glm::value_ptr(outline[i]), RC_WALKABLE_AREA, *field));
        }
    }
    Owned<rcCompactHeightfield> cells(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    // All floors lie in the same layer of cells, so neighbours still connect with a climb of 0.
    Check(rcBuildCompactHeightfield(&context, headroom, 0, *field, *cells));
    return cells;
}

Owned<rcPolyMesh> TracePolygons(rcContext& context, rcCompactHeightfield& cells) {
    // The regions are grown from this distance field, so it has to be built first.
    Check(rcBuildDistanceField(&context, cells));
    // No region is dropped for being small. One under 400 cells, which is 6.25 square units at
    // 0.125, is merged into a neighbour where that is possible.
    Check(rcBuildRegions(&context, cells, 0, 0, 400));
    const Owned<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
    Check(rcBuildContours(&context, cells, maxOutlineErrorInCells, 0, *contours));
    // Building contours succeeds even when obstacles and erosion have left no cell, so the empty
    // result is caught here.
    Check(contours->nconts > 0, "there is no room to walk");

    Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
    Check(rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *polygons));
    // Recast leaves the flags to its caller, and Detour's default filter passes no polygon whose
    // flags are all zero.
    std::fill_n(polygons->flags, polygons->npolys, walkableFlag);
    return polygons;
}

void Store(const rcPolyMesh& polygons, float height, dtNavMesh& mesh) {
    dtNavMeshCreateParams params{};
    params.verts = polygons.verts;
    params.vertCount = polygons.nverts;
    params.polys = polygons.polys;
    params.polyFlags = polygons.flags;
    params.polyAreas = polygons.areas;
    params.polyCount = polygons.npolys;
    params.nvp = polygons.nvp;
    params.cs = polygons.cs;
    params.ch = polygons.ch;
    params.buildBvTree = true;
    rcVcopy(params.bmin, polygons.bmin);
    rcVcopy(params.bmax, polygons.bmax);
    // Vertices lie one cell above the lower bound. For a floor at height 3 the bound is 2, and 2 +
    // 1 * 1 puts them back at 3.
    params.bmin[1] = height - cellHeight;
    params.bmax[1] = height + cellHeight;

    unsigned char* data = nullptr;
    int size = 0;
    Check(dtCreateNavMeshData(&params, &data, &size));
    // With this flag the mesh takes over the data, but only if init succeeds. Otherwise it is
    // still ours and must be freed before Check throws.
    const bool isStored = dtStatusSucceed(mesh.init(data, size, DT_TILE_FREE_DATA));
    if (!isStored) dtFree(data);
    Check(isStored);
}

}  // namespace

void BakeNavigation(std::span<const ColliderShape> floors, std::span<const ColliderShape> obstacles,
                    const NavigationMesh::Settings& settings, dtNavMesh& mesh) {
    // The first floor seeds the extent below, so an empty span must not get past this line.
    Check(!floors.empty(), "there is no floor");
    Extent extent = floors.front().extent();
    for (const ColliderShape& floor : floors) extent = extent.Joined(floor.extent());

    rcContext context(false);
    const auto cells = RasterizeFloors(context, floors, extent, settings.cellSize);
    for (const ColliderShape& obstacle : obstacles) {
        // Cells are blocked by their centres; the margin keeps a thin wall from falling between them.
        const std::vector<Vector3> outline = OutlineOf(obstacle, settings.cellSize * 0.49f);
        rcMarkConvexPolyArea(&context, glm::value_ptr(outline[0]), static_cast<int>(outline.size()), 0,
                             headroom * cellHeight, RC_NULL_AREA, *cells);
    }
    // Runs after the obstacles are marked, so that the mesh keeps its distance from them as well
    // as from the floor's edges. A radius of 0.5 with cells of 0.125 takes away 4 cells; fractions
    // round up.
    Check(rcErodeWalkableArea(&context, TruncateToInt(std::ceil(settings.walkerRadius / settings.cellSize)), *cells));
    Store(*TracePolygons(context, *cells), extent.max.y, mesh);
}

}  // namespace Corvane::Engine
