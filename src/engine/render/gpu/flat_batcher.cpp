/*
 * Uploads a draw list and draws it with blending in few calls. MakeBatches first copies the
 * vertices, moves their texture coordinates into the areas where the texture store keeps the
 * textures, and merges neighbouring runs. Draw then sends the copy with the list's own indices and
 * walks through the batches in order, counting calls and triangles in the shared statistics.
 */
#include "engine/render/gpu/flat_batcher.h"

#include "engine/render/gpu/shaders.h"
#include "engine/render/gpu/texture_store.h"

namespace Corvane::Engine {

// The vertex array has to be bound first, as it records the index buffer and the attribute layout.
// The attribute numbers have to match the inputs of the flat vertex shader, and the offsets follow
// DrawList::Vertex.
FlatBatcher::FlatBatcher(TextureStore& textures, DrawStatistics& statistics)
    : _textures(textures), _statistics(statistics), _program("", Shaders::flatVertex, Shaders::flatFragment) {
    using Vertex = DrawList::Vertex;
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    SetAttribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    SetAttribute(1, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    SetAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
    SetAttribute(3, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, secondColor));
    SetAttribute(4, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, effects));
    SetAttribute(5, 4, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, edges));
    SetAttribute(6, 4, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, clip));
}

void FlatBatcher::Draw(const DrawList& list, const Matrix4& worldToClip, bool testsDepth) {
    if (list.indices().empty()) return;
    // Has to come before the upload, because it fills _vertices as well as returning the batches.
    const std::vector<Batch> batches = MakeBatches(list, testsDepth);

    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, std::span(_vertices).size_bytes(), _vertices.data(), GL_STREAM_DRAW);
    // Binding the vertex array brought its index buffer along, so that one needs no binding of its
    // own.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, list.indices().size_bytes(), list.indices().data(), GL_STREAM_DRAW);

    _program.Use();
    _program.Set("worldToClip", worldToClip);
    glEnable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    // Blended geometry may be hidden by what is nearer but leaves no depth, so it cannot hide
    // things drawn after it.
    glDepthMask(false);
    if (!testsDepth) glDisable(GL_DEPTH_TEST);

    std::size_t offset = 0;
    for (const Batch& batch : batches) {
        Bind(TextureUnit::Color, batch.colorMap);
        Bind(TextureUnit::Distance, batch.distanceMap);
        SetDepthTest(batch.depthTest);
        // OpenGL takes the offset into the bound index buffer as a pointer.
        // NOLINTNEXTLINE(performance-no-int-to-ptr)
        glDrawElements(GL_TRIANGLES, batch.indexCount, GL_UNSIGNED_INT, reinterpret_cast<void*>(offset));
        // The offset is in bytes. Batches cover the index list in order and without gaps, so each
        // starts where the one before ended.
        offset += batch.indexCount * sizeof(std::uint32_t);
        ++_statistics.drawCalls;
        _statistics.triangles += batch.indexCount / 3;
    }
    // Depth testing and depth writes are put back for whatever draws next; blending stays on and
    // culling off.
    glEnable(GL_DEPTH_TEST);
    glDepthMask(true);
}

std::vector<FlatBatcher::Batch> FlatBatcher::MakeBatches(const DrawList& list, bool testsDepth) {
    // Effects hold 0 or 255 here for an ordinary texture or a distance field; this value between
    // them marks vertices that use no texture at all.
    constexpr std::uint8_t plainColor = 128;
    _vertices.assign(list.vertices().begin(), list.vertices().end());

    std::vector<Batch> batches;
    for (const DrawList::Run& run : list.runs()) {
        const auto location = run.texture ? _textures.Locate(*run.texture) : TextureStore::Location{};
        for (DrawList::Vertex& vertex : std::span(_vertices).subspan(run.firstVertex, run.vertexCount)) {
            // Maps 0 to 1 onto the texture's area of its page: for an area from 0.5 to 0.75, a
            // coordinate of 0.5 becomes 0.625.
            vertex.uv = location.area.min + vertex.uv * location.area.size();
            if (!location.texture) vertex.effects[3] = plainColor;
        }

        // Without depth testing all runs get the same test, so differences in it no longer split
        // batches.
        const DepthTest depthTest = testsDepth ? run.depthTest : DepthTest::Always;
        GLuint Batch::*const map = run.isDistanceField ? &Batch::distanceMap : &Batch::colorMap;
        // A run fits if its depth test is the same and the slot it needs is free or already holds
        // its texture. Sprites from one page, glyphs from one sheet and more sprites from that
        // page make a single batch; sprites from a second page start another. Comparing with just
        // the last batch keeps the drawing order.
        const auto accepts = [&](const Batch& batch) {
            return batch.depthTest == depthTest &&
                   (!location.texture || !(batch.*map) || batch.*map == location.texture);
        };
        if (batches.empty() || !accepts(batches.back())) batches.push_back({.depthTest = depthTest});
        // This may fill a slot that plain runs left empty; their vertices are marked, so the
        // texture does not affect them.
        if (location.texture) batches.back().*map = location.texture;
        batches.back().indexCount += run.indexCount;
    }
    return batches;
}

}  // namespace Corvane::Engine
