/*
 * Ties a baked mesh to the time its area is enabled and sends path queries to the newest one.
 * Enabling an area gathers the colliders below it, bakes them and appends a raw pointer to the
 * service's list, while the area keeps ownership. The static queries use the back of that list, so
 * disabling the newest area brings the one enabled before it back into use.
 */
#include "engine/navigation/navigation.h"

#include "engine/assets/fields.h"
#include "engine/physics/collider.h"

namespace Corvane::Engine {

void NavigationArea::Fields(FieldList& fields) {
    fields.Require("floorLayers", floorLayers).Add("obstacleLayers", obstacleLayers);
    fields.Add("walkerRadius", settings.walkerRadius).Add("cellSize", settings.cellSize);
}

void NavigationArea::Validate(const ContentNode& node) const {
    node.Require(settings.cellSize > 0, "cellSize", "must be positive");
    // With cells of 0.125 the radius must stay under 12.5, which limits the erosion in the bake to
    // 100 cells.
    node.Require(settings.walkerRadius > 0 && settings.walkerRadius < 100 * settings.cellSize, "walkerRadius",
                 "must be positive and under 100 cells");
}

void NavigationArea::OnEnable() {
    std::vector<ColliderShape> floors;
    std::vector<ColliderShape> obstacles;
    for (const Collider* collider : object().FindAllInChildren<Collider>(Inactive::Skip)) {
        if (collider->isTrigger || !collider->isEnabled()) continue;
        if (floorLayers.Has(collider->object().layer())) floors.push_back(collider->shape());
        if (obstacleLayers.Has(collider->object().layer())) obstacles.push_back(collider->shape());
    }
    // A failed bake throws here, before the list has been touched.
    _mesh = std::make_unique<NavigationMesh>(floors, obstacles, settings);
    Navigation::current()._meshes.push_back(_mesh.get());
}

void NavigationArea::OnDisable() {
    // The pointer has to leave the list first: after the reset it would dangle there, and get()
    // could no longer name it.
    std::erase(Navigation::current()._meshes, _mesh.get());
    _mesh.reset();
}

void Navigation::FindPath(const Vector3& from, const Vector3& to, std::vector<Vector3>& corners) {
    const auto& meshes = current()._meshes;
    if (meshes.empty()) return corners.clear();
    meshes.back()->FindPath(from, to, corners);
}

std::optional<Vector3> Navigation::NearestPoint(const Vector3& point, float maxDistance) {
    const auto& meshes = current()._meshes;
    return meshes.empty() ? std::nullopt : meshes.back()->NearestPoint(point, maxDistance);
}

}  // namespace Corvane::Engine
