#include "engine/render/gpu/mesh_batcher.h"

namespace Corvane::Engine {
namespace {

constexpr int textureWidth = 1024;
constexpr int slotsPerRow = textureWidth * sizeof(Vector4) / sizeof(MeshBatcher::Instance);
constexpr std::size_t spareVertexLimit = 300'000;

}  // namespace

MeshBatcher::MeshBatcher(DrawStatistics& statistics) : _statistics(statistics) {
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    SetAttribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, source.position));
    SetAttribute(1, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, source.normal));
    SetAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, source.color));
    SetAttribute(3, 1, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, source.glow));
    SetAttribute(4, 1, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, slot));
}

void MeshBatcher::Begin() {
    // Copies of rooms and robots that are long gone pile up; the ones still needed come back within the frame.
    _mostUsedVertices = std::max(_mostUsedVertices, std::exchange(_usedVertices, 0));
    if (_vertices.size() > 2 * _mostUsedVertices + spareVertexLimit) {
        _copies.clear();
        _vertices.clear();
        _instances.clear();
        _slotCount = 0;
        _uploadedVertices = 0;
    }
    for (auto& [key, copies] : _copies) copies.used = 0;
}

MeshBatcher::Item MeshBatcher::Place(const Model& model, const Mesh& mesh, const Instance& instance) {
    Copies& copies = _copies[std::int64_t{model.instanceId()} * 2 + (&mesh == &model.geometry().translucent)];
    if (copies.used == copies.all.size()) {
        copies.all.push_back({static_cast<std::uint32_t>(_vertices.size()), _slotCount});
        for (const Mesh::Vertex& vertex : mesh.vertices) _vertices.push_back({vertex, static_cast<float>(_slotCount)});
        if (_slotCount++ == _instances.size()) _instances.resize(_instances.size() + slotsPerRow);
    }

    const Copy& copy = copies.all[copies.used++];
    _instances[copy.slot] = instance;
    _usedVertices += mesh.vertices.size();
    const glm::mat3 axes(Vector3(instance.rows[0]), Vector3(instance.rows[1]), Vector3(instance.rows[2]));
    return {&mesh, copy.firstVertex, glm::determinant(axes) < 0};
}

void MeshBatcher::Upload() {
    if (_usedVertices == 0) return;

    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    if (_vertices.size() > _vertexCapacity) {
        _vertexCapacity = _vertices.capacity();
        _uploadedVertices = 0;
        glBufferData(GL_ARRAY_BUFFER, _vertexCapacity * sizeof(Vertex), nullptr, GL_STATIC_DRAW);
    }
    const auto fresh = std::span(_vertices).subspan(_uploadedVertices);
    if (!fresh.empty()) {
        glBufferSubData(GL_ARRAY_BUFFER, _uploadedVertices * sizeof(Vertex), fresh.size_bytes(), fresh.data());
    }
    _uploadedVertices = _vertices.size();

    const int rows = static_cast<int>(_instances.size()) / slotsPerRow;
    if (rows > _textureRows) {
        _textureRows = rows * 2;
        _instanceTexture = MakeTexture(GL_RGBA32F, {textureWidth, _textureRows}, GL_NEAREST);
    }
    Bind(TextureUnit::Instances, _instanceTexture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, textureWidth, rows, GL_RGBA, GL_FLOAT, _instances.data());
}

void MeshBatcher::Draw(std::span<const Item> items) {
    _indices.clear();
    for (const Item& item : items) {
        const std::vector<std::uint32_t>& source = item.mesh->indices;
        _indices.resize(_indices.size() + source.size());
        const auto target = std::span(_indices).last(source.size());
        std::ranges::transform(source, target.begin(), [&](std::uint32_t index) { return index + item.firstVertex; });
        if (item.isMirrored) std::ranges::reverse(target);
    }
    if (_indices.empty()) return;

    glBindVertexArray(_layout);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(_indices).size_bytes(), _indices.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, _indices.size(), GL_UNSIGNED_INT, nullptr);
    ++_statistics.drawCalls;
    _statistics.triangles += _indices.size() / 3;
}

}  // namespace Corvane::Engine
