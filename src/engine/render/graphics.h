#pragma once

#include <functional>
#include <memory>

#include "engine/core/roster.h"
#include "engine/core/service.h"
#include "engine/render/lighting.h"
#include "engine/render/picture.h"

namespace Corvane::Engine {

class Camera;
struct CameraSight;
class DrawList;
class Host;
class Painter;
class ParticleSystem;
class PixelTexture;
class Renderer;
class Surface;
class TrailRenderer;

struct DrawStatistics {
    int drawCalls = 0;
    int triangles = 0;
};

/// Knows everything that can be drawn and draws it. It touches the graphics processor only when a frame is drawn.
class Graphics : public Service<Graphics> {
public:
    static constexpr int qualityLevelCount = 5;

    struct Stage {
        Roster<Camera> cameras;
        Roster<Light> lights;
        Roster<Renderer> renderers;
        Roster<Surface> surfaces;
        Roster<ParticleSystem> particleSystems;
        Roster<TrailRenderer> trails;
        Atmosphere atmosphere;
        /// Draws in pixels, over everything else.
        std::function<void(DrawList&)> overlay;
    };

    explicit Graphics(Host& host);
    ~Graphics();

    /// From 0, the cheapest, to 4. It starts at 4.
    static int qualityLevel() { return current()._qualityLevel; }
    static void setQualityLevel(int level);

    static Atmosphere& atmosphere() { return current()._stage.atmosphere; }
    static Stage& stage() { return current()._stage; }

    /// Of the last frame drawn, shadows and canvases included.
    static DrawStatistics statistics() { return current()._statistics; }

    /// Draws the current frame and returns it. Throws when the host can give no graphics context.
    static Picture Capture();
    /// Draws one camera into its target now, running or not. Does nothing on a host that shows no frames.
    static void RenderNow(const Camera& camera);

    /// A white disc that fades toward its rim: what particles, lines and trails show when they name no texture.
    static const PixelTexture& softDot();

    static std::uint64_t NextEffectSeed() { return ++current()._effectCount; }

    void UpdateParticles();
    void UpdateTrails();
    /// Draws the frame and shows it, if the host has anyone to show it to.
    void Present();

private:
    Painter& OpenPainter();
    void DrawFrame();

    Host& _host;
    Stage _stage;
    int _qualityLevel = qualityLevelCount - 1;
    std::uint64_t _effectCount = 0;
    std::vector<TrailRenderer*> _trailsToAdvance;
    std::vector<CameraSight> _sights;
    DrawStatistics _statistics;
    std::unique_ptr<PixelTexture> _softDot;
    std::unique_ptr<Painter> _painter;
};

}  // namespace Corvane::Engine
