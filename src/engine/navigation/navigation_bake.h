#pragma once

#include <recastnavigation/DetourNavMesh.h>

#include "engine/navigation/navigation_mesh.h"

// Private to the navigation folder.
namespace Corvane::Engine {

constexpr unsigned short walkableFlag = 1;

/// Fills a mesh that is still empty. Throws when there is no ground to walk on.
void BakeNavigation(std::span<const ColliderShape> floors, std::span<const ColliderShape> obstacles,
                    const NavigationMesh::Settings& settings, dtNavMesh& mesh);

}  // namespace Corvane::Engine
