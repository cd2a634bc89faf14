/*
 * Advances the particles and trails on the stage and hands the stage to a painter, which is made
 * on first use. Present and Capture draw a whole frame, then show or read the one the painter
 * keeps. RenderNow draws a single camera into its target and leaves the frame statistics alone.
 */
#include "engine/render/graphics.h"

#include <algorithm>

#include "engine/host/host.h"
#include "engine/render/camera.h"
#include "engine/render/gpu/painter.h"
#include "engine/render/lines.h"
#include "engine/render/particle_system.h"
#include "engine/render/texture.h"

namespace Corvane::Engine {
namespace {

Picture MakeSoftDot() {
    constexpr int side = 64;
    Picture picture({side, side});
    std::ranges::fill(picture.bytes, 255);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // Pixels 0 to 63 map to -1 to 1. The corners lie about 1.41 from the centre, beyond
            // the fade, so their alpha is 0; the colour stays white throughout.
            const float distance = glm::length(Vector2(x, y) / (side - 1.0f) * 2.0f - 1.0f);
            picture.at(x, y)[3] = RoundToInt(255 * (1 - glm::smoothstep(0.1f, 1.0f, distance)));
        }
    }
    return picture;
}

}  // namespace

Graphics::Graphics(Host& host) : _host(host) {}
// Defined here because the header only declares Painter and PixelTexture, and unique_ptr needs the
// whole type to delete one.
Graphics::~Graphics() = default;

void Graphics::setQualityLevel(int level) { current()._qualityLevel = std::clamp(level, 0, qualityLevelCount - 1); }

Picture Graphics::Capture() {
    Graphics& self = current();
    // Does not ask whether the host shows frames, so a picture can be taken without a window.
    self.DrawFrame();
    return self._painter->ReadFrame();
}

void Graphics::RenderNow(const Camera& camera) {
    Graphics& self = current();
    if (self._host.showsFrames()) self.OpenPainter().DrawIntoTarget(camera, self._qualityLevel);
}

const PixelTexture& Graphics::softDot() {
    auto& dot = current()._softDot;
    if (!dot) dot = std::make_unique<PixelTexture>(MakeSoftDot());
    return *dot;
}

void Graphics::UpdateParticles() {
    for (const auto& [id, system] : _stage.particleSystems) system->Advance();
}

void Graphics::UpdateTrails() {
    // Trails are tested against where the cameras stand at this moment.
    _sights.clear();
    for (const auto& [id, camera] : _stage.cameras) _sights.push_back({camera->layers, Frustum(camera->worldToClip())});
    // A trail raises an event, whose handlers may disable or enable any trail. Nothing is destroyed before the end of
    // the frame, so the trails that were listed are still there to ask.
    _trailsToAdvance.clear();
    for (const auto& [id, trail] : _stage.trails) _trailsToAdvance.push_back(trail);
    for (TrailRenderer* trail : _trailsToAdvance) {
        if (trail->isRunning()) trail->Advance(_sights);
    }
}

void Graphics::Present() {
    if (!_host.showsFrames()) return;
    DrawFrame();
    _painter->CopyFrameToWindow();
    _host.ShowFrame();
}

// A window without area is drawn as one pixel, so framebuffers are never asked for a size of 0.
void Graphics::DrawFrame() { _statistics = OpenPainter().DrawFrame(glm::max(_host.screenSize(), 1), _qualityLevel); }

Painter& Graphics::OpenPainter() {
    if (!_painter) {
        // The context must be current before the painter is built. If this throws, _painter stays
        // empty and the next call tries again.
        _host.OpenGraphics();
        _painter = std::make_unique<Painter>(_stage);
    }
    return *_painter;
}

}  // namespace Corvane::Engine
