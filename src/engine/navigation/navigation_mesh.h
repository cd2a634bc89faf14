#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/physics/shape.h"

namespace Corvane::Engine {

/// The level ground on which the centre of a walker can be.
class NavigationMesh {
public:
    struct Settings {
        /// How far the mesh keeps from obstacles and from the floor's edges.
        float walkerRadius = 0.5f;
        float cellSize = 0.125f;
    };

    /// Bakes it at the height of the highest floor, from the outlines of upright shapes. Throws when that fails.
    NavigationMesh(std::span<const ColliderShape> floors, std::span<const ColliderShape> obstacles,
                   const Settings& settings);
    ~NavigationMesh();

    void FindPath(const Vector3& from, const Vector3& to, std::vector<Vector3>& corners) const;
    std::optional<Vector3> NearestPoint(const Vector3& point, float maxDistance) const;

private:
    struct Data;

    std::unique_ptr<Data> _data;
    float _walkerRadius;
};

}  // namespace Corvane::Engine
