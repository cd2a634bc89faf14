/*
 * Fits an orthographic box, in the light's own axes, around the part of the view that lies between
 * two heights near the ground. The corner sight lines are cut at those heights, turned into light
 * space and bounded, and the bounds become the matrix for the shadow map.
 */
#include "engine/render/gpu/shadow_view.h"

#include <glm/gtc/matrix_transform.hpp>

#include <limits>

#include "engine/render/camera.h"
#include "engine/render/lighting.h"

namespace Corvane::Engine {
namespace {

// Both heights are measured from the light's groundHeight.
constexpr float lowestReceiver = -1;
constexpr float highestReceiver = 4;
constexpr float casterReach = 20;

/// How far in front of the camera the line of sight through a viewport point comes down to a height.
float DistanceToHeight(const Camera& camera, Vector2 point, float height) {
    const float start = camera.ViewportToWorld({point, 0}).y;
    const float drop = start - camera.ViewportToWorld({point, camera.farPlane}).y;
    // A camera at or below the height contributes the point where its sight line starts.
    if (start <= height) return 0;
    // From 10 down to 0, with a drop of 50 over a far plane of 100, the distance is 20. A sight
    // line that never descends reaches to the far plane.
    return drop > 0 ? camera.farPlane * (start - height) / drop : camera.farPlane;
}

}  // namespace

ShadowView ShadowView::Fit(const Camera& camera, const Light& light, int mapSide) {
    const Quaternion toLightSpace = glm::conjugate(light.transform().rotation());
    Vector3 least(std::numeric_limits<float>::max());
    Vector3 most = -least;
    for (const Vector2& corner : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 0), Vector2(1, 1)}) {
        for (const float height : {lowestReceiver, highestReceiver}) {
            const float distance =
                std::min(DistanceToHeight(camera, corner, light.groundHeight + height), light.shadowDistance);
            const Vector3 point = toLightSpace * camera.ViewportToWorld({corner, distance});
            least = glm::min(least, point);
            most = glm::max(most, point);
        }
    }

    // Rounding up to an even whole number keeps the texel size steady while the view's extent
    // changes a little: an extent of 9.3 gives 2 * ceil(5.15) = 12. The added half leaves room for
    // the snapping below.
    const float side = 2 * std::ceil(std::max(most.x - least.x, most.y - least.y) / 2 + 0.5f);
    const float texel = side / mapSide;
    // The low corner of the centred box, moved down to a multiple of the texel size.
    const Vector2 corner = glm::floor((Vector2(least + most) - side) / 2.0f / texel) * texel;
    // The near side is pulled back toward the light so that casters outside the bounds still reach
    // the map.
    const Matrix4 projection =
        glm::orthoLH_NO(corner.x, corner.x + side, corner.y, corner.y + side, least.z - casterReach, most.z + 1);
    return {projection * glm::mat4_cast(toLightSpace), side};
}

}  // namespace Corvane::Engine
