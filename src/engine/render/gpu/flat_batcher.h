#pragma once

#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/gpu/gl_objects.h"
#include "engine/render/graphics.h"

namespace Corvane::Engine {

class TextureStore;

/// Draws a draw list in as few calls as it allows: one call can use a page of sprites and a sheet of glyphs.
class FlatBatcher {
public:
    FlatBatcher(TextureStore& textures, DrawStatistics& statistics);

    void Draw(const DrawList& list, const Matrix4& worldToClip, bool testsDepth);

private:
    struct Batch {
        GLuint colorMap = 0;
        GLuint distanceMap = 0;
        DepthTest depthTest = DepthTest::Always;
        std::uint32_t indexCount = 0;
    };

    std::vector<Batch> MakeBatches(const DrawList& list, bool testsDepth);

    TextureStore& _textures;
    DrawStatistics& _statistics;
    GlProgram _program;
    GlVertexArray _layout;
    GlBuffer _vertexBuffer;
    GlBuffer _indexBuffer;
    std::vector<DrawList::Vertex> _vertices;
};

}  // namespace Corvane::Engine
