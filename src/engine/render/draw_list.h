#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/material.h"

namespace Corvane::Engine {

/// Has a one-channel texture read as a distance field: a value that grows toward the inside of a glyph.
struct DistanceStyle {
    /// The value, from 0 to 1, at which the glyph ends. A lower one makes it bolder.
    float edge = 0.5f;
    /// How far below the edge's value the outline reaches.
    float outlineWidth = 0;
    /// Blurs the outer edge over this range of values, as for a shadow.
    float softness = 0;
    Color outlineColor{0, 0, 0, 1};
};

/// How the geometry that follows is drawn. Only another sheet of glyphs, a texture that is no sprite, or another
/// depth test costs a draw.
struct Brush {
    /// Null for the material's texture, or else plain colour.
    const Texture* texture = nullptr;
    const Material* material = nullptr;
    /// From the geometry's own space to the list's: pixels from the bottom left on a screen canvas, else the world.
    Matrix4 transform;
    /// The extent, in the geometry's own space, that the material's _Progress fills from left to right.
    Rect bounds;
    /// Nothing shows outside this rectangle, which lies in the space that toClipSpace leads to from the geometry's.
    std::optional<Rect> clip;
    Matrix4 toClipSpace;
    std::optional<DistanceStyle> distance;
    /// From 0, which covers what lies behind, to 1, which only adds light to it.
    float additive = 0;
};

struct DrawVertex {
    Vector3 position;
    Vector2 uv;
    Color color;
};

/// Textured, coloured triangles in the order they are to be drawn: canvases, particles, lines and trails.
class DrawList {
public:
    using Bytes = std::array<std::uint8_t, 4>;

    /// A vertex as the graphics processor takes it.
    struct Vertex {
        Vector3 position;
        Vector2 uv;
        Bytes color;
        /// A glyph's outline, or the empty part of a bar.
        Bytes secondColor;
        /// Additive, desaturate, flash, and whether it is a distance field.
        Bytes effects;
        /// A glyph's edge, outer edge and softness; and how far the vertex lies past the end of a bar's fill.
        Vector4 edges;
        /// How far the vertex lies inside each side of the clip rectangle.
        Vector4 clip;
    };

    /// Consecutive vertices and indices with one texture and depth test.
    struct Run {
        const Texture* texture = nullptr;
        bool isDistanceField = false;
        DepthTest depthTest = DepthTest::LessEqual;
        std::uint32_t firstVertex = 0;
        std::uint32_t vertexCount = 0;
        std::uint32_t indexCount = 0;
    };

    /// The brush's texture must live until the frame is drawn; its material is read now.
    void SetBrush(const Brush& brush);

    void AddQuad(const Rect& rect, const Rect& uv, const Color& color);
    /// The corners go round the quad in either direction.
    void AddQuad(const std::array<DrawVertex, 4>& corners);
    void AddTriangles(std::span<const DrawVertex> vertices, std::span<const std::uint32_t> indices);

    void Clear();
    std::span<const Vertex> vertices() const { return _vertices; }
    std::span<const std::uint32_t> indices() const { return _indices; }
    std::span<const Run> runs() const { return _runs; }

private:
    Vertex Pack(const DrawVertex& vertex) const;

    Brush _brush;
    Run _style;
    Vertex _shared{.edges = {0, 0, 0, -1}, .clip = Vector4(1)};
    Color _tint;
    Color _secondColor;
    Vector2 _uvOffset;
    Vector2 _uvScale{1};
    std::optional<float> _fillEnd;

    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<Run> _runs;
};

DrawList::Bytes ToBytes(const Color& color);

}  // namespace Corvane::Engine
