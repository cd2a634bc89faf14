#include "engine/render/gpu/model_painter.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/gpu/shaders.h"

namespace Corvane::Engine {
namespace {

/// An outline's width counts pixels of a screen this high.
constexpr float outlineReferenceHeight = 960;
constexpr Color defaultDissolveColor{1, 0.8f, 0.35f};

Vector3 Rgb(const Color& color) { return {color.r, color.g, color.b}; }

MeshBatcher::Instance Describe(const ModelInstance& instance) {
    const Matrix4 rows = glm::transpose(instance.matrix);
    MeshBatcher::Instance result{{rows[0], rows[1], rows[2]}, {Rgb(instance.tint), instance.tint.a}};
    if (const Material* material = instance.material) {
        using namespace MaterialProperty;
        const Color tint = material->GetColor(color);
        const Color outline = material->GetColor(outlineColor);
        result.tint *= Vector4(Rgb(tint), tint.a * material->GetFloat(alpha, 1));
        result.effects = {material->GetFloat(additiveValue), material->GetFloat(desaturate),
                          material->shading == Shading::Unlit, material->blend == Blend::Additive};
        result.outline = {Rgb(outline), outline.a > 0 ? material->GetFloat(outlineWidth) : 0};
        result.dissolve = {Rgb(material->GetColor(dissolveColor, defaultDissolveColor)),
                           material->GetFloat(dissolveAmount)};
    }
    return result;
}

/// The terms that the vertex shader multiplies into how clear the air is.
Vector4 FogTerms(const Atmosphere& air) {
    if (!air.fogEnabled) return {0, 1, 0, 0};
    if (air.fogMode == FogMode::Exponential) return {0, 1, air.fogDensity, 0};
    if (air.fogMode == FogMode::ExponentialSquared) return {0, 1, 0, air.fogDensity * air.fogDensity};
    const float range = std::max(air.fogEnd - air.fogStart, 0.001f);
    return {-1 / range, air.fogEnd / range, 0, 0};
}

}  // namespace

void ModelPainter::Prepare(const View& view, std::span<const ModelInstance> instances) {
    _casters = _solids = _outlines = {};
    _translucent.clear();
    _halos.clear();
    if (instances.empty()) return;

    _shadowTaps = view.light && view.light->shadowStrength > 0 ? view.quality.shadowTaps : 0;
    if (_shadowTaps > 0) _shadowView = ShadowView::Fit(view.camera, *view.light, view.quality.shadowMapSide);

    const Frustum sight(view.camera.worldToClip());
    const Frustum light(_shadowView.worldToClip);
    _batcher.Begin();
    for (const ModelInstance& instance : instances) Add(instance, view.camera.transform().position(), sight, light);
    _batcher.Upload();
    if (_shadowTaps > 0) DrawShadowMap(view);
}

void ModelPainter::Add(const ModelInstance& instance, const Vector3& eye, const Frustum& sight, const Frustum& light) {
    const ModelGeometry& geometry = instance.model->geometry();
    const Matrix4& matrix = instance.matrix;
    const float scale = std::max({glm::length(matrix[0]), glm::length(matrix[1]), glm::length(matrix[2])});
    const Vector3 center = matrix * Vector4(geometry.center, 1);
    const float radius = geometry.radius * scale;
    const bool isSeen = instance.shadows != ShadowCasting::ShadowsOnly && sight.Touches(center, radius);
    const bool casts = instance.shadows != ShadowCasting::Off && _shadowTaps > 0 && light.Touches(center, radius);
    if (!isSeen && !casts) return;

    const MeshBatcher::Instance values = Describe(instance);
    const float alpha = values.tint.a;
    const float dissolve = values.dissolve.a;
    if (scale <= 0 || alpha <= 0 || dissolve >= 1) return;

    const bool isAdditive = values.effects.w > 0;
    const DepthTest depthTest = instance.material ? instance.material->depthTest : DepthTest::LessEqual;
    const auto addTranslucent = [&](const MeshBatcher::Item& item) {
        _translucent.push_back({item, depthTest, glm::distance(eye, center)});
    };

    if (!geometry.opaque.indices.empty()) {
        const MeshBatcher::Item item = _batcher.Place(*instance.model, geometry.opaque, values);
        if (casts && !isAdditive) _casters.Add(item, dissolve > 0 || alpha < 1);
        if (isSeen && (alpha < 1 || isAdditive || depthTest != DepthTest::LessEqual)) {
            addTranslucent(item);
        } else if (isSeen) {
            _solids.Add(item, dissolve > 0);
            if (values.outline.a > 0 && dissolve <= 0) _outlines.Add(item, false);
        }
    }
    if (!isSeen) return;

    if (!geometry.translucent.indices.empty()) {
        addTranslucent(_batcher.Place(*instance.model, geometry.translucent, values));
    }
    const Color haloTint{values.tint.r, values.tint.g, values.tint.b, alpha * (1 - dissolve)};
    for (const ModelGeometry::Halo& halo : geometry.halos) {
        _halos.push_back({matrix * Vector4(halo.center, 1), halo.radius * scale, halo.color * haloTint});
    }
}

void ModelPainter::DrawShadowMap(const View& view) {
    Bind(TextureUnit::Shadow, 0);
    Framebuffer::Ensure(_shadowMap, Vector2Int(view.quality.shadowMapSide), Framebuffer::Kind::ShadowMap).Bind();
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1, 4);
    DrawItems(view, Pass::Shadow, _casters);
    glDisable(GL_POLYGON_OFFSET_FILL);
    Bind(TextureUnit::Shadow, _shadowMap->texture());
}

void ModelPainter::Draw(const View& view) {
    DrawItems(view, Pass::Color, _solids);
    glCullFace(GL_FRONT);
    DrawItems(view, Pass::Outline, _outlines);
    glCullFace(GL_BACK);
    DrawTranslucent(view);
}

void ModelPainter::DrawItems(const View& view, Pass pass, const Items& items) {
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    SetDepthTest(DepthTest::LessEqual);
    for (const bool isCutOut : {false, true}) {
        const auto& batch = isCutOut ? items.cutOut : items.whole;
        if (batch.empty()) continue;
        UseProgram(view, pass, isCutOut);
        _batcher.Draw(batch);
    }
}

void ModelPainter::DrawTranslucent(const View& view) {
    if (_translucent.empty()) return;
    std::ranges::stable_sort(_translucent, {},
                             [](const Translucent& entry) { return std::pair(entry.depthTest, -entry.distance); });
    UseProgram(view, Pass::Color, true);
    glEnable(GL_BLEND);
    glDepthMask(false);

    std::vector<MeshBatcher::Item> batch;
    for (std::size_t i = 0; i < _translucent.size(); ++i) {
        batch.push_back(_translucent[i].item);
        if (i + 1 < _translucent.size() && _translucent[i + 1].depthTest == _translucent[i].depthTest) continue;
        SetDepthTest(_translucent[i].depthTest);
        _batcher.Draw(std::exchange(batch, {}));
    }
    glDepthMask(true);
}

void ModelPainter::UseProgram(const View& view, Pass pass, bool isCutOut) {
    const int taps = pass == Pass::Color ? _shadowTaps : 0;
    std::unique_ptr<GlProgram>& program = _programs[{pass, isCutOut, taps}];
    if (!program) {
        const std::string defines = fmt::format(
            "#define SHADOW_PASS {:d}\n#define OUTLINE_PASS {:d}\n#define CUTOUT {:d}\n#define SHADOW_TAPS {}",
            pass == Pass::Shadow, pass == Pass::Outline, isCutOut, taps);
        program = std::make_unique<GlProgram>(defines, Shaders::meshVertex, Shaders::meshFragment);
    }

    program->Use();
    program->Set("worldToClip", pass == Pass::Shadow ? _shadowView.worldToClip : view.camera.worldToClip());
    if (pass == Pass::Outline) {
        program->Set("outlineUnit", Vector2(1 / view.camera.aspect(), 1) * (2 / outlineReferenceHeight));
    }
    if (pass == Pass::Color) SetLighting(*program, view);
}

void ModelPainter::SetLighting(const GlProgram& program, const View& view) const {
    const Transform& eye = view.camera.transform();
    program.Set("eye", view.camera.isOrthographic ? Vector4(-eye.forward(), 0) : Vector4(eye.position(), 1));

    const Atmosphere& air = view.atmosphere;
    const auto ambient = [&](const Color& color) {
        return Rgb(air.ambientMode == AmbientMode::Flat ? air.ambientColor : color) * air.ambientIntensity;
    };
    program.Set("skyColor", ambient(air.skyColor));
    program.Set("equatorColor", ambient(air.equatorColor));
    program.Set("groundColor", ambient(air.groundColor));
    program.Set("fog", FogTerms(air));
    program.Set("fogColor", Rgb(air.fogColor));

    const Light* light = view.light;
    program.Set("toLight", light ? -light->transform().forward() : Axis::up);
    program.Set("lightColor", light ? Rgb(light->color) * light->intensity : Vector3(0));
    program.Set("rimColor", light ? Rgb(light->rimColor) * light->rimColor.a : Vector3(0));
    if (_shadowTaps == 0) return;

    // A surface is lifted by the reach of its own samples, or it would shade itself.
    const float blur = _shadowTaps > 1 ? light->shadowSoftness / 2 : 0;
    const float texel = _shadowView.side / view.quality.shadowMapSide;
    program.Set("worldToShadow", _shadowView.worldToClip);
    program.Set("shadowSettings", Vector3(light->shadowStrength, blur / _shadowView.side, blur + texel));
}

}  // namespace Corvane::Engine
