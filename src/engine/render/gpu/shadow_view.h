#pragma once

#include "engine/core/math.h"

namespace Corvane::Engine {

class Camera;
class Light;

/// The box, seen from the light, that a shadow map covers.
struct ShadowView {
    Matrix4 worldToClip{1};
    /// In world units.
    float side = 1;

    /// Covers the ground that the camera sees and what stands on it. It moves in whole texels, so that the edges of
    /// shadows stay still while the camera travels.
    static ShadowView Fit(const Camera& camera, const Light& light, int mapSide);
};

}  // namespace Corvane::Engine
