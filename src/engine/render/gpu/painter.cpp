#include "engine/render/gpu/painter.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/gpu/shaders.h"

namespace Corvane::Engine {
namespace {

constexpr float haloStrength = 0.55f;

void ClearColor(const Color& color) {
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

bool Sees(const Camera& camera, const Behaviour& behaviour) { return camera.layers.Has(behaviour.object().layer()); }

Viewpoint ViewpointOf(const Camera& camera) {
    const Transform& eye = camera.transform();
    return {eye.position(), eye.right(), eye.up(), eye.forward(), camera.isOrthographic};
}

}  // namespace

Painter::Painter(const Graphics::Stage& stage)
    : _stage(stage), _smoothing("", Shaders::smoothVertex, Shaders::smoothFragment) {
    // The world is left-handed; this and the projections are all that know.
    glFrontFace(GL_CW);
    glEnable(GL_DEPTH_TEST);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
}

DrawStatistics Painter::DrawFrame(Vector2Int size, int qualityLevel) {
    _statistics = {};
    _textures.ForgetDeadTextures();
    Framebuffer::Ensure(_frame, size);

    std::vector<const Camera*> cameras;
    for (const auto& [id, camera] : _stage.cameras) cameras.push_back(camera);
    std::ranges::stable_sort(cameras, {}, &Camera::order);
    for (const Camera* camera : cameras) DrawIntoTarget(*camera, qualityLevel);
    std::erase_if(cameras, [](const Camera* camera) { return camera->target; });

    DrawCameras(cameras, renderQualities.at(qualityLevel));
    DrawScreenSurfaces();
    return _statistics;
}

void Painter::DrawIntoTarget(const Camera& camera, int qualityLevel) {
    if (!camera.target) return;
    DrawWorld(camera, ModelsSeenBy(camera), renderQualities.at(qualityLevel), _textures.FramebufferOf(*camera.target));
    DrawCameraSurfaces(camera);
}

Picture Painter::ReadFrame() const {
    Picture picture(_frame->size());
    _frame->Bind();
    glReadPixels(0, 0, picture.size.x, picture.size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.bytes.data());
    for (std::size_t alpha = 3; alpha < picture.bytes.size(); alpha += 4) picture.bytes[alpha] = 255;
    if (const GLenum error = glGetError()) Log::Error("The graphics device reported error " + std::to_string(error));
    return picture;
}

void Painter::DrawCameras(const std::vector<const Camera*>& cameras, const RenderQuality& quality) {
    std::vector<std::vector<ModelInstance>> models;
    std::optional<std::size_t> lastWithModels;
    for (const Camera* camera : cameras) {
        if (!models.emplace_back(ModelsSeenBy(*camera)).empty()) lastWithModels = models.size() - 1;
    }

    const Framebuffer* target = _frame.get();
    if (lastWithModels) {
        const Vector2Int size = glm::ceil(Vector2(_frame->size()) * quality.resolution);
        using enum Framebuffer::Kind;
        target = &Framebuffer::Ensure(_world, size, quality.isMultisampled ? Multisampled : Plain);
    }
    if (cameras.empty() || !cameras.front()->background) {
        target->Bind();
        ClearColor({0, 0, 0, 1});
    }

    for (std::size_t i = 0; i < cameras.size(); ++i) {
        DrawWorld(*cameras[i], models[i], quality, *target);
        if (i == lastWithModels) {
            MoveWorldToFrame(quality);
            target = _frame.get();
        }
        DrawCameraSurfaces(*cameras[i]);
    }
}

void Painter::DrawWorld(const Camera& camera, std::span<const ModelInstance> models, const RenderQuality& quality,
                        const Framebuffer& target) {
    const ModelPainter::View view{camera, LightFor(camera), _stage.atmosphere, quality};
    _models.Prepare(view, models);

    target.Bind();
    if (camera.background) ClearColor(*camera.background);
    glClear(GL_DEPTH_BUFFER_BIT);
    _models.Draw(view);

    const Viewpoint viewpoint = ViewpointOf(camera);
    _list.Clear();
    ListHalos(viewpoint);
    ListFlatGeometry(camera, viewpoint);
    _flat.Draw(_list, camera.worldToClip(), true);
}

void Painter::MoveWorldToFrame(const RenderQuality& quality) {
    if (quality.isMultisampled) {
        _world->CopyTo(*_frame);
        _frame->Bind();
        return;
    }
    _frame->Bind();
    _smoothing.Use();
    _smoothing.Set("texel", 1.0f / Vector2(_world->size()));
    Bind(TextureUnit::Color, _world->texture());
    glBindVertexArray(0);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glEnable(GL_DEPTH_TEST);
    ++_statistics.drawCalls;
    ++_statistics.triangles;
}

void Painter::ListHalos(const Viewpoint& viewpoint) {
    _list.SetBrush({.texture = &Graphics::softDot(), .additive = 0.5f});
    for (const auto& [center, radius, color] : _models.halos()) {
        // Brought forward, so that the surface it shines from does not cut it in half.
        AddCenteredQuad(_list, center - viewpoint.SightTo(center) * radius, viewpoint.right * radius,
                        viewpoint.up * radius, color.WithAlpha(color.a * haloStrength));
    }
}

void Painter::ListFlatGeometry(const Camera& camera, const Viewpoint& viewpoint) {
    struct Entry {
        std::pair<int, float> rank;
        const Renderer* renderer;
        Surface* surface;
    };
    const auto nearness = [&](const Behaviour& behaviour) {
        return -glm::dot(behaviour.transform().position() - viewpoint.position, viewpoint.forward);
    };

    std::vector<Entry> entries;
    for (const auto& [id, renderer] : _stage.renderers) {
        if (!renderer->hasFlatGeometry() || !Sees(camera, *renderer)) continue;
        if (renderer->shadows == ShadowCasting::ShadowsOnly) continue;
        entries.push_back({{renderer->order, nearness(*renderer)}, renderer, nullptr});
    }
    for (const auto& [id, surface] : _stage.surfaces) {
        const Surface::Placement placement = surface->placement();
        if (placement.space != Surface::Space::World || !Sees(camera, *surface)) continue;
        entries.push_back({{placement.order, nearness(*surface)}, nullptr, surface});
    }

    std::ranges::stable_sort(entries, {}, &Entry::rank);
    for (const Entry& entry : entries) {
        Log::Guard([&] { entry.renderer ? entry.renderer->Draw(_list, viewpoint) : entry.surface->Draw(_list); });
    }
}

void Painter::DrawCameraSurfaces(const Camera& camera) {
    ListSurfaces(Surface::Space::Camera, &camera);
    _flat.Draw(_list, camera.worldToClip(), false);
}

void Painter::DrawScreenSurfaces() {
    ListSurfaces(Surface::Space::Screen, nullptr);
    if (_stage.overlay) _stage.overlay(_list);

    const Vector2 size = _frame->size();
    Matrix4 pixelsToClip = glm::ortho(0.0f, size.x, 0.0f, size.y);
    pixelsToClip[2][2] = 0;
    _frame->Bind();
    _flat.Draw(_list, pixelsToClip, false);
}

void Painter::ListSurfaces(Surface::Space space, const Camera* camera) {
    std::vector<std::pair<int, Surface*>> surfaces;
    for (const auto& [id, surface] : _stage.surfaces) {
        const Surface::Placement placement = surface->placement();
        if (placement.space == space && (!camera || placement.camera == camera)) {
            surfaces.emplace_back(placement.order, surface);
        }
    }
    std::ranges::stable_sort(surfaces, {}, &std::pair<int, Surface*>::first);

    _list.Clear();
    for (const auto& entry : surfaces) Log::Guard([&] { entry.second->Draw(_list); });
}

std::vector<ModelInstance> Painter::ModelsSeenBy(const Camera& camera) const {
    std::vector<ModelInstance> instances;
    for (const auto& [id, renderer] : _stage.renderers) {
        if (Sees(camera, *renderer)) renderer->AddModels(instances);
    }
    return instances;
}

const Light* Painter::LightFor(const Camera& camera) const {
    for (auto light = _stage.lights.rbegin(); light != _stage.lights.rend(); ++light) {
        if (Sees(camera, *light->second)) return light->second;
    }
    return nullptr;
}

}  // namespace Corvane::Engine
