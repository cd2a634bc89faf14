/*
 * Flattens a model's tree of shapes into an opaque mesh, a translucent mesh and a list of halos. A
 * Scope travels down the tree by value, gathering the matrix, the finish and the colour tables, so
 * siblings do not affect each other. Validate walks the same tree with the same scopes to check
 * colour names and find models that contain themselves, which the recursion in geometry() relies
 * on to end.
 */
#include "engine/render/model.h"

#include <algorithm>
#include <limits>

#include "engine/assets/fields.h"
#include "engine/render/draw_list.h"

namespace Corvane::Engine {
namespace {

using ColorTable = std::map<std::string, Color>;

/// What the entries above a shape have settled for it.
struct Scope {
    Matrix4 matrix{1};
    ModelShape::Finish finish;
    /// The first that has a name decides, so that whoever uses a model can repaint it.
    std::vector<const ColorTable*> tables;
    std::vector<const Model*> models;

    // The model's own colours go behind those already there, and its palette behind them, so an
    // outer table wins over an inner one. The matrix stays as it is; AddShapes sets it for each
    // placement.
    Scope Inside(const Model& model) const {
        Scope scope = *this;
        scope.tables.push_back(&model.colors);
        if (model.palette) scope.tables.push_back(&model.palette->colors);
        scope.models.push_back(&model);
        return scope;
    }

    Scope Inside(const ModelShape& shape) const {
        Scope scope = *this;
        // The shape's own finish wins field by field, and what it leaves unset comes from above.
        scope.finish = shape.finish.Over(finish);
        // The colours given beside a model or a group are meant for it alone and come before all others.
        if (!shape.colors.empty()) scope.tables.insert(scope.tables.begin(), &shape.colors);
        return shape.model ? scope.Inside(*shape.model) : scope;
    }

    // A name in no table is tried as a hex colour, so a table entry with the same text takes
    // precedence.
    std::optional<Color> Find(const std::string& name) const {
        for (const ColorTable* table : tables) {
            if (const auto found = table->find(name); found != table->end()) return found->second;
        }
        return Color::FromHex(name);
    }

    Color Resolve(const std::optional<std::string>& name, const Color& fallback) const {
        return name ? Find(*name).value_or(fallback) : fallback;
    }
};

const std::vector<ModelShape>& ChildrenOf(const ModelShape& shape) {
    return shape.model ? shape.model->shapes : shape.group;
}

void CheckShapes(const ContentNode& node, const std::vector<ModelShape>& shapes, const Scope& outer) {
    for (const ModelShape& shape : shapes) {
        // Only the models on the way down to this shape are listed, so one model may stand twice
        // side by side. Primitives and groups have a null model, which is never in the list.
        node.Require(!std::ranges::count(outer.models, shape.model), "shapes", "a model contains itself");
        const Scope scope = outer.Inside(shape);
        // Only the shape's own names need checking: scopes only gain tables on the way down, so an
        // inherited name that was found above is still found here.
        for (const auto& name : {shape.finish.color, shape.finish.fade}) {
            if (name && !scope.Find(*name)) node.Require(false, "shapes", "there is no colour \"" + *name + "\"");
        }
        CheckShapes(node, ChildrenOf(shape), scope);
    }
}

// Takes the solid by value because each placement transforms its own copy.
void AddSolid(ModelGeometry& geometry, Solid solid, const Scope& scope) {
    solid.Transform(scope.matrix);
    const Color top = scope.Resolve(scope.finish.color, {});
    const Color bottom = scope.Resolve(scope.finish.fade, top);
    // Measured after the transform, so the fade runs along the model's height even when the shape
    // is turned.
    const Vector2 heights = solid.HeightRange();
    // One see-through end is enough to send the whole solid to the translucent mesh.
    Mesh& mesh = top.a < 1 || bottom.a < 1 ? geometry.translucent : geometry.opaque;

    // A solid counts its points from 0, so its indices are shifted by the vertices already in the
    // mesh. This must be read before any are added.
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (const auto& [position, normal] : solid.points) {
        // With heights.x 0 and heights.y 2, a vertex at 1.5 gives 0.25, a quarter of the way from
        // top to bottom.
        const Color color = Lerp(top, bottom, InverseLerp(heights.y, heights.x, position.y));
        mesh.vertices.push_back({position, normal, ToBytes(color), scope.finish.glow.value_or(0)});
    }
    for (glm::uvec3 triangle : solid.triangles) {
        const auto &a = solid.points[triangle.x], &b = solid.points[triangle.y], &c = solid.points[triangle.z];
        const Vector3 area = glm::cross(b.position - a.position, c.position - a.position);
        // Drops triangles that have collapsed to almost nothing. Legs of 0.0005 at a right angle
        // give 6.25e-14 and go; legs of 0.001 give 1e-12 and stay.
        if (SquaredLength(area) < 1e-13f) continue;
        // A mirroring matrix reverses the order of the corners, so each triangle is compared with
        // its normals and turned back where they disagree.
        if (glm::dot(area, a.normal + b.normal + c.normal) < 0) std::swap(triangle.y, triangle.z);
        mesh.indices.insert(mesh.indices.end(), {first + triangle.x, first + triangle.y, first + triangle.z});
    }
}

// Copies multiply with depth: a group placed 4 times whose entry is placed 3 times adds 12 solids.
// The solid is built once per shape, as it does not depend on the placement.
void AddShapes(ModelGeometry& geometry, const std::vector<ModelShape>& shapes, const Scope& outer) {
    for (const ModelShape& shape : shapes) {
        Scope scope = outer.Inside(shape);
        const Solid solid = shape.Build(scope.finish);
        for (const Matrix4& placement : shape.Placements()) {
            // Starts from the outer matrix each time, since the scope's own still holds the
            // previous placement.
            scope.matrix = outer.matrix * placement;
            AddSolid(geometry, solid, scope);
            AddShapes(geometry, ChildrenOf(shape), scope);
            if (shape.halo > 0) {
                // The halo grows with its parents' scale along x but not with the shape's own: 0.5
                // in a group scaled by 2 gives 1.
                const float radius = shape.halo * glm::length(Vector3(outer.matrix[0]));
                geometry.halos.push_back({scope.matrix[3], radius, scope.Resolve(scope.finish.color, {})});
            }
        }
    }
}

// Centres a sphere on the bounding box and gives it half the diagonal: from (0, 0, 0) to (2, 2, 1)
// the radius is 1.5. Halos are not counted.
void Measure(ModelGeometry& geometry) {
    Vector3 least(std::numeric_limits<float>::max());
    Vector3 most = -least;
    for (const Mesh* mesh : {&geometry.opaque, &geometry.translucent}) {
        for (const Mesh::Vertex& vertex : mesh->vertices) {
            least = glm::min(least, vertex.position);
            most = glm::max(most, vertex.position);
        }
    }
    // Without vertices the limits are still crossed, and center and radius keep their defaults.
    if (least.x > most.x) return;
    geometry.center = (least + most) / 2.0f;
    geometry.radius = glm::distance(least, most) / 2;
}

}  // namespace

void Palette::Fields(FieldList& fields) { fields.Add("colors", colors); }

// The result is kept, so changes to shapes or colours after the first call do not show.
const ModelGeometry& Model::geometry() const {
    if (!_geometry) {
        AddShapes(_geometry.emplace(), shapes, Scope().Inside(*this));
        Measure(*_geometry);
    }
    return *_geometry;
}

void Model::Fields(FieldList& fields) {
    fields.Require("shapes", shapes).Add("colors", colors).Add("palette", palette);
}

void Model::Validate(const ContentNode& node) const { CheckShapes(node, shapes, Scope().Inside(*this)); }

}  // namespace Corvane::Engine
