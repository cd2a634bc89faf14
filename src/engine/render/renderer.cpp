/*
 * Registers renderers with the stage while they are enabled and turns meshes and sprites into
 * model instances and quads. A renderer draws with its own material once it has one, and with the
 * shared one until then. The sprite and quad code here is also the pattern for other flat
 * geometry, which falls back on the same textures.
 */
#include "engine/render/renderer.h"

#include "engine/assets/fields.h"
#include "engine/render/draw_list.h"
#include "engine/render/graphics.h"
#include "engine/render/model.h"
#include "engine/render/texture.h"

namespace Corvane::Engine {

Material& Renderer::material() {
    // Once this copy exists, assigning another sharedMaterial no longer changes what is drawn.
    if (!_ownMaterial) _ownMaterial = Material::CopyOf(sharedMaterial);
    return *_ownMaterial;
}

const Texture* Renderer::TextureOrDot(const Texture* texture) const {
    if (texture) return texture;
    const Material* drawn = drawnMaterial();
    return drawn && drawn->texture ? drawn->texture : &Graphics::softDot();
}

void Renderer::Fields(FieldList& fields) {
    fields.Add("material", sharedMaterial).Add("shadows", shadows).Add("order", order);
}

// The stage is given a plain pointer, so a subclass that overrides these two must call them, as
// ParticleSystem does.
void Renderer::OnEnable() { Graphics::stage().renderers.Add(instanceId(), this); }
void Renderer::OnDisable() { Graphics::stage().renderers.Remove(instanceId()); }

void MeshRenderer::AddModels(std::vector<ModelInstance>& instances) const {
    if (model) instances.push_back({model, transform().matrix(), drawnMaterial(), color, shadows});
}

void MeshRenderer::Fields(FieldList& fields) {
    Renderer::Fields(fields);
    fields.Add("model", model).Add("color", color);
}

void SpriteRenderer::Draw(DrawList& list, const Viewpoint& viewpoint) const {
    const Matrix4& matrix = transform().matrix();
    // The columns carry the quad's x and y onto two axes of the object, and its origin to the
    // object's position. The third stays 0 because the quad is flat.
    Matrix4 placement(matrix[0], matrix[facing == Facing::Ground ? 2 : 1], Vector4(0), matrix[3]);
    if (facing == Facing::Camera) {
        // Facing the camera keeps the object's position and scale but drops its rotation.
        placement[0] = Vector4(viewpoint.right * transform().scale().x, 0);
        placement[1] = Vector4(viewpoint.up * transform().scale().y, 0);
    }
    const Rect bounds{-size / 2.0f, size / 2.0f};
    list.SetBrush({.texture = TextureOrDot(sprite),
                   .material = drawnMaterial(),
                   .transform = placement,
                   .bounds = bounds,
                   .additive = additive});
    list.AddQuad(bounds, {{0, 0}, {1, 1}}, color);
}

void SpriteRenderer::Fields(FieldList& fields) {
    Renderer::Fields(fields);
    fields.Add("sprite", sprite).Add("size", size).Add("color", color).Add("facing", facing).Add("additive", additive);
}

void AddCenteredQuad(DrawList& list, const Vector3& center, const Vector3& right, const Vector3& up,
                     const Color& color) {
    // Both vectors are half extents. The corners go round the quad from the lower left by way of
    // the upper left.
    list.AddQuad({{{center - right - up, {0, 0}, color},
                   {center - right + up, {0, 1}, color},
                   {center + right + up, {1, 1}, color},
                   {center + right - up, {1, 0}, color}}});
}

}  // namespace Corvane::Engine
