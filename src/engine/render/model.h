#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/reflected.h"
#include "engine/render/model_shape.h"

namespace Corvane::Engine {

/// Coloured triangles, clockwise when seen from outside.
struct Mesh {
    struct Vertex {
        Vector3 position;
        Vector3 normal;
        std::array<std::uint8_t, 4> color;
        /// From 0, fully lit, to 1, shining by itself.
        float glow = 0;
    };

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
};

/// What a model's shapes merge into.
struct ModelGeometry {
    /// A soft light around a glowing shape.
    struct Halo {
        Vector3 center;
        float radius = 0;
        Color color;
    };

    Mesh opaque;
    Mesh translucent;
    std::vector<Halo> halos;
    Vector3 center;
    float radius = 0;
};

/// Colours by name, shared between models.
class Palette : public Asset {
public:
    std::map<std::string, Color> colors;

    void Fields(FieldList& fields) override;
};

/// One rigid piece of something, described as a list of coloured primitives.
class Model : public Asset {
public:
    static constexpr bool isConfiguration = false;

    std::vector<ModelShape> shapes;
    std::map<std::string, Color> colors;
    const Palette* palette = nullptr;

    /// Built on first use, so that a run that draws nothing never pays for it.
    const ModelGeometry& geometry() const;

    void Fields(FieldList& fields) override;
    void Validate(const ContentNode& node) const override;

private:
    mutable std::optional<ModelGeometry> _geometry;
};

}  // namespace Corvane::Engine
