#pragma once

#include <optional>

#include "engine/scene/installers.h"

namespace Corvane {

/// Geometry for arrows and beams.
class MathService {
public:
    /// Degrees counter-clockwise from the x axis.
    float VectorToAngle(Vector2 vector) const;
    Vector2 AngleToVector(float angle) const;

    /// Where the line between two points first meets an obstacle or the player.
    std::optional<Vector3> GetRaycastCollisionPoint(const Vector3& startPosition, const Vector3& endPosition) const;

private:
    LayerMask _obstaclesLayerMask = LayerMask::Of({"Obstacles", "Player"});
};

class MathInstaller : public AssetInstaller {
public:
    void InstallBindings(Container& container) override { container.Bind<MathService>().ToSingle(); }
};

}  // namespace Corvane
