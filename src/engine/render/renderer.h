#pragma once

#include <memory>
#include <vector>

#include "engine/render/material.h"
#include "engine/scene/behaviour.h"

namespace Corvane::Engine {

class DrawList;
class Model;

enum class ShadowCasting { On, Off, ShadowsOnly };
constexpr auto EnumNames(ShadowCasting) { return std::array{"On", "Off", "ShadowsOnly"}; }

/// One model at one place in one frame.
struct ModelInstance {
    const Model* model = nullptr;
    Matrix4 matrix;
    const Material* material = nullptr;
    Color tint;
    ShadowCasting shadows = ShadowCasting::On;
};

/// Where a frame is seen from, for geometry that turns toward the viewer.
struct Viewpoint {
    Vector3 position;
    Vector3 right;
    Vector3 up;
    Vector3 forward;
    bool isOrthographic = false;

    Vector3 SightTo(const Vector3& point) const { return isOrthographic ? forward : Normalized(point - position); }
};

/// The base of what cameras see: meshes, sprites, lines, trails and particles. Disabling it hides it.
class Renderer : public Behaviour {
public:
    /// Null for a default one.
    const Material* sharedMaterial = nullptr;
    ShadowCasting shadows = ShadowCasting::On;
    /// Flat geometry is drawn from the lowest order to the highest, and from back to front within an order.
    int order = 0;

    /// Its own copy of the shared material, made on first use and drawn with from then on.
    Material& material();
    /// Overrides these properties for this renderer alone.
    void ApplyProperties(const MaterialProperties& properties) { material().properties.Merge(properties); }

    virtual void AddModels(std::vector<ModelInstance>& /*instances*/) const {}
    virtual bool hasFlatGeometry() const { return false; }
    virtual void Draw(DrawList& /*list*/, const Viewpoint& /*viewpoint*/) const {}

    void Fields(FieldList& fields) override;

protected:
    const Material* drawnMaterial() const { return _ownMaterial ? _ownMaterial.get() : sharedMaterial; }
    /// The texture, or else the material's, or else the soft dot.
    const Texture* TextureOrDot(const Texture* texture) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    std::unique_ptr<Material> _ownMaterial;
};

/// Shows a model.
class MeshRenderer : public Renderer {
public:
    const Model* model = nullptr;
    Color color;

    void AddModels(std::vector<ModelInstance>& instances) const override;
    void Fields(FieldList& fields) override;
};

/// Which way a flat quad is turned: toward the camera, lying in its object's x and z, or standing in its x and y.
enum class Facing { Camera, Ground, Upright };
constexpr auto EnumNames(Facing) { return std::array{"Camera", "Ground", "Upright"}; }

/// Shows a picture in the world, such as a marker on the ground or a glow.
class SpriteRenderer : public Renderer {
public:
    const Texture* sprite = nullptr;
    Vector2 size{1};
    Color color;
    Facing facing = Facing::Ground;
    float additive = 0;

    bool hasFlatGeometry() const override { return color.a > 0; }
    void Draw(DrawList& list, const Viewpoint& viewpoint) const override;
    void Fields(FieldList& fields) override;
};

/// Adds a quad that reaches from its centre along two vectors and shows a whole texture.
void AddCenteredQuad(DrawList& list, const Vector3& center, const Vector3& right, const Vector3& up,
                     const Color& color);

}  // namespace Corvane::Engine
