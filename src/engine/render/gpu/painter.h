#pragma once

#include <memory>

#include "engine/render/gpu/flat_batcher.h"
#include "engine/render/gpu/model_painter.h"
#include "engine/render/gpu/texture_store.h"
#include "engine/render/surface.h"

namespace Corvane::Engine {

/// Turns the stage into a picture. It needs a current graphics context for as long as it lives.
class Painter {
public:
    explicit Painter(const Graphics::Stage& stage);

    DrawStatistics DrawFrame(Vector2Int size, int qualityLevel);
    void DrawIntoTarget(const Camera& camera, int qualityLevel);

    /// These two use the frame drawn last.
    void CopyFrameToWindow() const { _frame->CopyTo(0, _frame->size()); }
    Picture ReadFrame() const;

private:
    void DrawCameras(const std::vector<const Camera*>& cameras, const RenderQuality& quality);
    void DrawWorld(const Camera& camera, std::span<const ModelInstance> models, const RenderQuality& quality,
                   const Framebuffer& target);
    void MoveWorldToFrame(const RenderQuality& quality);
    void ListHalos(const Viewpoint& viewpoint);
    void ListFlatGeometry(const Camera& camera, const Viewpoint& viewpoint);
    void DrawCameraSurfaces(const Camera& camera);
    void DrawScreenSurfaces();
    void ListSurfaces(Surface::Space space, const Camera* camera);

    std::vector<ModelInstance> ModelsSeenBy(const Camera& camera) const;
    const Light* LightFor(const Camera& camera) const;

    const Graphics::Stage& _stage;
    DrawStatistics _statistics;
    TextureStore _textures;
    ModelPainter _models{_statistics};
    FlatBatcher _flat{_textures, _statistics};
    DrawList _list;
    GlProgram _smoothing;
    /// Where models are drawn before their edges are smoothed.
    std::unique_ptr<Framebuffer> _world;
    std::unique_ptr<Framebuffer> _frame;
};

}  // namespace Corvane::Engine
