#pragma once

#include <array>

#include "engine/render/graphics.h"

namespace Corvane::Engine {

/// What one quality level spends on the world. Canvases are always drawn at the screen's full size.
struct RenderQuality {
    float resolution = 1;
    /// Only at full resolution. Without it, edges are smoothed in the finished picture, which is cheaper and softer.
    bool isMultisampled = false;
    int shadowMapSide = 0;
    /// 0 draws no shadows.
    int shadowTaps = 0;
};

inline constexpr std::array<RenderQuality, Graphics::qualityLevelCount> renderQualities{{
    {0.7f, false, 0, 0},
    {0.85f, false, 512, 1},
    {1, false, 1024, 1},
    {1, true, 1024, 4},
    {1, true, 1536, 10},
}};

}  // namespace Corvane::Engine
