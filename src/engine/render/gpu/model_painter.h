#pragma once

#include <map>
#include <memory>
#include <span>
#include <tuple>
#include <vector>

#include "engine/render/gpu/mesh_batcher.h"
#include "engine/render/gpu/quality.h"
#include "engine/render/gpu/shadow_view.h"
#include "engine/render/renderer.h"

namespace Corvane::Engine {

class Frustum;

/// Draws the models that one camera sees: shadows, solid surfaces, outlines, then what is translucent.
class ModelPainter {
public:
    struct View {
        const Camera& camera;
        /// Null leaves only the ambient light.
        const Light* light;
        const Atmosphere& atmosphere;
        const RenderQuality& quality;
    };

    explicit ModelPainter(DrawStatistics& statistics) : _batcher(statistics) {}

    /// Sorts the models into passes and draws the shadow map, which leaves another framebuffer bound.
    void Prepare(const View& view, std::span<const ModelInstance> instances);
    void Draw(const View& view);

    /// Of the models in view, in the world.
    std::span<const ModelGeometry::Halo> halos() const { return _halos; }

private:
    enum class Pass { Color, Outline, Shadow };

    /// Discarding pixels slows a whole draw down, so the meshes that need it go into one of their own.
    struct Items {
        std::vector<MeshBatcher::Item> whole;
        std::vector<MeshBatcher::Item> cutOut;

        void Add(const MeshBatcher::Item& item, bool isCutOut) { (isCutOut ? cutOut : whole).push_back(item); }
    };

    struct Translucent {
        MeshBatcher::Item item;
        DepthTest depthTest;
        float distance;
    };

    void Add(const ModelInstance& instance, const Vector3& eye, const Frustum& sight, const Frustum& light);
    void DrawShadowMap(const View& view);
    void DrawTranslucent(const View& view);
    void DrawItems(const View& view, Pass pass, const Items& items);
    void UseProgram(const View& view, Pass pass, bool isCutOut);
    void SetLighting(const GlProgram& program, const View& view) const;

    MeshBatcher _batcher;
    std::map<std::tuple<Pass, bool, int>, std::unique_ptr<GlProgram>> _programs;
    std::unique_ptr<Framebuffer> _shadowMap;
    ShadowView _shadowView;
    int _shadowTaps = 0;

    Items _casters;
    Items _solids;
    Items _outlines;
    std::vector<Translucent> _translucent;
    std::vector<ModelGeometry::Halo> _halos;
};

}  // namespace Corvane::Engine
