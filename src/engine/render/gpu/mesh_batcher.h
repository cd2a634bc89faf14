#pragma once

#include <span>
#include <unordered_map>
#include <vector>

#include "engine/render/gpu/gl_objects.h"
#include "engine/render/graphics.h"
#include "engine/render/model.h"

namespace Corvane::Engine {

/// Draws any number of different, moving meshes in one call.
///
/// All meshes are merged into one vertex buffer, with as many copies of each as were ever needed at once. The
/// vertices of a copy name a slot in a texture that holds its matrix and material values, so a frame uploads only
/// that texture and the indices of what is in view.
class MeshBatcher {
public:
    /// One slot of the texture, as the vertex shader reads it.
    struct Instance {
        std::array<Vector4, 3> rows;
        Vector4 tint;
        /// Flash, desaturate, unlit, additive.
        Vector4 effects;
        /// Colour and width.
        Vector4 outline;
        /// Colour and amount.
        Vector4 dissolve;
        Vector4 padding;
    };

    /// A copy of a mesh that is in use until the next Begin.
    struct Item {
        const Mesh* mesh = nullptr;
        std::uint32_t firstVertex = 0;
        bool isMirrored = false;
    };

    explicit MeshBatcher(DrawStatistics& statistics);

    void Begin();
    /// The mesh is one of the model's.
    Item Place(const Model& model, const Mesh& mesh, const Instance& instance);
    /// Comes between the last Place and the first Draw.
    void Upload();
    /// With the program in use.
    void Draw(std::span<const Item> items);

private:
    struct Vertex {
        Mesh::Vertex source;
        float slot = 0;
    };

    struct Copy {
        std::uint32_t firstVertex = 0;
        std::uint32_t slot = 0;
    };

    struct Copies {
        std::vector<Copy> all;
        std::size_t used = 0;
    };

    DrawStatistics& _statistics;
    std::unordered_map<std::int64_t, Copies> _copies;
    std::vector<Vertex> _vertices;
    std::vector<Instance> _instances;
    std::vector<std::uint32_t> _indices;
    std::uint32_t _slotCount = 0;
    std::size_t _usedVertices = 0;
    std::size_t _mostUsedVertices = 0;

    GlVertexArray _layout;
    GlBuffer _vertexBuffer;
    GlBuffer _indexBuffer;
    GlTexture _instanceTexture;
    std::size_t _uploadedVertices = 0;
    std::size_t _vertexCapacity = 0;
    int _textureRows = 0;
};

}  // namespace Corvane::Engine
