#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/solids.h"

namespace Corvane::Engine {

class ContentNode;
class FieldList;
class Model;

/// One entry of a model: a primitive, a group of entries or another model. docs/reference/rendering.md explains
/// each field.
struct ModelShape {
    /// What a group hands down to the entries that do not say otherwise.
    struct Finish {
        std::optional<std::string> color;
        std::optional<std::string> fade;
        std::optional<float> glow;
        std::optional<float> bevel;
        std::optional<int> round;
        std::optional<int> sides;
        std::optional<bool> faceted;

        Finish Over(const Finish& inherited) const;
    };

    std::optional<Vector3> box;
    std::optional<Vector3> wedge;
    std::optional<Vector3> sphere;
    std::optional<Vector3> dome;
    std::optional<Vector2> cylinder;
    std::optional<Vector3> cone;
    std::optional<Vector2> capsule;
    std::optional<Vector2> torus;
    std::optional<Vector3> tube;
    std::optional<float> disc;
    std::optional<Vector2> ring;
    std::vector<Vector2> lathe;
    std::vector<Vector2> prism;
    std::vector<ModelShape> group;
    const Model* model = nullptr;

    float depth = 0.1f;
    float arc = 360;
    Vector2 taper{1};
    /// Takes y, about which the round primitives are made, to another axis.
    Quaternion axis;
    Vector3 scale{1};
    Quaternion turn;
    Vector3 at;

    Vector4 repeat{1, 0, 0, 0};
    int around = 1;
    bool mirror = false;

    Finish finish;
    float halo = 0;
    std::map<std::string, Color> colors;

    /// The primitive in its own space; empty for a group or a model.
    Solid Build(const Finish& resolved) const;
    /// From its own space to its parent's, once for each copy.
    std::vector<Matrix4> Placements() const;

private:
    Solid BuildSurface(int sides, Bevel bevel) const;
    float Thickness() const;
};

void ReadValue(const ContentNode& node, ModelShape& shape);

}  // namespace Corvane::Engine
