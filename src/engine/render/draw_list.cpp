/*
 * Collects triangles from many sources into one vertex array, one index array and a list of runs
 * that share a texture, a depth test and a way of reading the texture. SetBrush works out once
 * what the coming geometry has in common, and Pack bakes that into the vertices as they are added.
 * Changing colour, clip, transform or effects therefore starts no new run, and a later brush
 * leaves earlier geometry as it was.
 */
#include "engine/render/draw_list.h"

#include <cmath>

namespace Corvane::Engine {

// Rounds to the nearest step instead of cutting off, so 0.5 becomes 128; values outside 0 to 1 are
// clamped first, since they would wrap round in a byte.
DrawList::Bytes ToBytes(const Color& color) {
    const auto toByte = [](float value) { return static_cast<std::uint8_t>(std::lround(Clamp01(value) * 255)); };
    return {toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)};
}

// Everything derived from the former brush is reset first, because the material and distance
// branches below set just part of it.
void DrawList::SetBrush(const Brush& brush) {
    _brush = brush;
    _style = {brush.texture, brush.distance.has_value()};
    // These defaults switch two effects off: -1 places a vertex before the end of the fill, and a
    // clip of 1 places it inside all four sides.
    _shared = {.edges = {0, 0, 0, -1}, .clip = Vector4(1)};
    _tint = {};
    _secondColor = {0, 0, 0, 0};
    _uvOffset = Vector2(0);
    _uvScale = Vector2(1);
    _fillEnd.reset();
    Color effects{brush.additive, 0, 0, 0};

    if (const Material* material = brush.material) {
        // The brush's own texture wins over the material's.
        if (!_style.texture) _style.texture = material->texture;
        _style.depthTest = material->depthTest;
        _tint = material->GetColor(MaterialProperty::color);
        _tint.a *= material->GetFloat(MaterialProperty::alpha, 1);
        _secondColor = material->GetColor(MaterialProperty::emptyColor, _secondColor);
        if (material->blend == Blend::Additive) effects.r = 1;
        effects.g = material->GetFloat(MaterialProperty::desaturate);
        effects.b = material->GetFloat(MaterialProperty::additiveValue);
        if (!brush.distance) {
            _uvOffset = material->textureOffset;
            _uvScale = material->textureScale;
        }
        // An empty bar ends well before its left side, so that the smoothed end of its fill leaves no sliver.
        const float progress = material->GetFloat(MaterialProperty::progress, 1);
        // With bounds from 0 to 200 and progress 0.25 the fill ends at 50. Pack then gives a
        // vertex at 0 the value -50 and one at 200 the value 150, and interpolation crosses zero
        // where the fill stops.
        if (progress < 1) _fillEnd = Lerp(brush.bounds.min.x, brush.bounds.max.x, progress > 0 ? progress : -1);
    }

    if (const auto& distance = brush.distance) {
        effects.a = 1;
        // The outline and the empty part of a bar share one vertex colour, so a distance style
        // replaces the material's emptyColor.
        _secondColor = distance->outlineColor;
        _shared.edges = {distance->edge, distance->edge - distance->outlineWidth, distance->softness, -1};
    }
    _shared.effects = ToBytes(effects);
}

void DrawList::AddQuad(const Rect& rect, const Rect& uv, const Color& color) {
    AddQuad({{{{rect.min, 0}, uv.min, color},
              {{rect.min.x, rect.max.y, 0}, {uv.min.x, uv.max.y}, color},
              {{rect.max, 0}, uv.max, color},
              {{rect.max.x, rect.min.y, 0}, {uv.max.x, uv.min.y}, color}}});
}

void DrawList::AddQuad(const std::array<DrawVertex, 4>& corners) {
    constexpr std::array<std::uint32_t, 6> indices{0, 1, 2, 0, 2, 3};
    AddTriangles(corners, indices);
}

// Incoming indices count from the start of the given vertices and are shifted to count from the
// start of the list: with 8 vertices present, index 2 is stored as 10. All runs can thus be drawn
// from one vertex buffer.
void DrawList::AddTriangles(std::span<const DrawVertex> vertices, std::span<const std::uint32_t> indices) {
    const auto first = static_cast<std::uint32_t>(_vertices.size());
    if (_runs.empty() || _runs.back().texture != _style.texture || _runs.back().depthTest != _style.depthTest ||
        _runs.back().isDistanceField != _style.isDistanceField) {
        // The counts in _style stay zero, so a copy of it is a fresh, empty run.
        _runs.emplace_back(_style).firstVertex = first;
    }
    for (const DrawVertex& vertex : vertices) _vertices.push_back(Pack(vertex));
    for (const std::uint32_t index : indices) _indices.push_back(first + index);
    _runs.back().vertexCount += vertices.size();
    _runs.back().indexCount += indices.size();
}

void DrawList::Clear() {
    _vertices.clear();
    _indices.clear();
    _runs.clear();
    // Also lets go of the texture and material pointers that the last brush held.
    SetBrush({});
}

DrawList::Vertex DrawList::Pack(const DrawVertex& vertex) const {
    const Vector4 position(vertex.position, 1);
    const Color color = vertex.color * _tint;

    Vertex packed = _shared;
    packed.position = _brush.transform * position;
    packed.uv = _uvOffset + vertex.uv * _uvScale;
    packed.color = ToBytes(color);
    // The second colour follows the vertex's opacity, so an outline fades together with its glyph.
    packed.secondColor = ToBytes(_secondColor.WithAlpha(_secondColor.a * color.a));
    // Measured before the transform, since the brush's bounds are in the geometry's own space.
    if (_fillEnd) packed.edges.w = position.x - *_fillEnd;
    if (_brush.clip) {
        const Vector2 point = _brush.toClipSpace * position;
        // Distances to the left and bottom, then to the right and top. For a clip from 0 to 100, x
        // = 120 gives 120 and -20; a negative value means outside, and interpolation finds the
        // border within a triangle.
        packed.clip = {point - _brush.clip->min, _brush.clip->max - point};
    }
    return packed;
}

}  // namespace Corvane::Engine
