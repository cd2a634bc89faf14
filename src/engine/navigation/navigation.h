#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/service.h"
#include "engine/navigation/navigation_mesh.h"
#include "engine/scene/behaviour.h"

namespace Corvane::Engine {

/// Bakes a mesh from the solid colliders on and below its object when it is enabled. A pit is a gap in the floor.
class NavigationArea : public Behaviour {
public:
    LayerMask floorLayers;
    LayerMask obstacleLayers;
    NavigationMesh::Settings settings;

    void Fields(FieldList& fields) override;
    void Validate(const ContentNode& node) const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::unique_ptr<NavigationMesh> _mesh;
};

/// Finds ways over the NavigationArea that was enabled last. Without one, nothing is found.
class Navigation : public Service<Navigation> {
public:
    /// Replaces the corners with those of the path, from the start to the goal or to as near to it as one can get.
    /// There are none when the start lies off the mesh by more than a walker's width.
    static void FindPath(const Vector3& from, const Vector3& to, std::vector<Vector3>& corners);
    static std::optional<Vector3> NearestPoint(const Vector3& point, float maxDistance);

private:
    friend NavigationArea;

    std::vector<const NavigationMesh*> _meshes;
};

}  // namespace Corvane::Engine
