/*
 * Reads, checks and builds one entry of a model. ReadValue fills a ModelShape from content and
 * requires exactly one kind, which lets BuildSurface and Thickness take the first one that is set.
 * Build makes the surface by extruding an outline or sweeping a profile around y, then tapers and
 * facets it. Placements gives the matrices that put copies of it into the parent's space.
 */
#include "engine/render/model_shape.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/render/model.h"

namespace Corvane::Engine {
namespace {

// ReadValue counts these among the members of an entry. A new primitive needs its name here, a
// field there and a branch in BuildSurface.
constexpr std::array kinds{"box",  "wedge", "sphere", "dome",  "cylinder", "cone",  "capsule", "torus",
                           "tube", "disc",  "ring",   "lathe", "prism",    "group", "model"};
constexpr int defaultSides = 12;
constexpr int mostFacetedSides = 6;
// As a share of Thickness(): a box of 1 by 0.5 by 2 gets a bevel of 0.5 * 0.16 = 0.08.
constexpr float defaultBevelShare = 0.16f;

Matrix4 Scaling(const Vector3& scale) { return glm::scale(Matrix4(1), scale); }

Solid Transformed(Solid solid, const Matrix4& matrix) {
    solid.Transform(matrix);
    return solid;
}

Profile Joined(Profile first, const Profile& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// Runs from the axis out along the bottom, up the side and back to the axis, so both ends are
// closed. The middle of the height lies at 0.
Profile ConeProfile(float bottom, float top, float height, Bevel bevel) {
    const float y = height / 2;
    return Solids::Polyline({{0, -y}, {bottom, -y}, {top, y}, {0, y}}, false, bevel);
}

float Least(const Vector3& size) { return std::min({size.x, size.y, size.z}); }

void CheckSizes(const ContentNode& node, const ModelShape& shape) {
    const auto requirePositive = [&]<class T>(const char* field, const std::optional<T>& size) {
        // The minimum equals the limit in every component only if none is below it: (1, 0, 2)
        // gives (1e-6, 0, 1e-6) and fails. The same test serves numbers and vectors.
        if (size) node.Require(glm::min(*size, T(1e-6f)) == T(1e-6f), field, "sizes must be positive");
    };
    requirePositive("box", shape.box);
    requirePositive("wedge", shape.wedge);
    requirePositive("sphere", shape.sphere);
    requirePositive("dome", shape.dome);
    requirePositive("cylinder", shape.cylinder);
    requirePositive("capsule", shape.capsule);
    requirePositive("torus", shape.torus);
    requirePositive("tube", shape.tube);
    requirePositive("disc", shape.disc);
    requirePositive("ring", shape.ring);
    requirePositive("depth", std::optional(shape.depth));
    // Either radius may be 0, which makes a point, so a cone cannot use the test above.
    node.Require(!shape.cone || (Least(*shape.cone) >= 0 && shape.cone->z > 0), "cone", "sizes must be positive");
    node.Require(!shape.tube || shape.tube->x > shape.tube->y, "tube", "the outer radius comes first");
    node.Require(!shape.ring || shape.ring->x > shape.ring->y, "ring", "the outer radius comes first");
    // An empty list looks the same as no prism in the shape, so the node is asked whether one was
    // given. The same goes for the lathe.
    node.Require(!node.Member("prism") || shape.prism.size() >= 3, "prism", "needs three corners or more");
    node.Require(!node.Member("lathe") || shape.lathe.size() >= 2, "lathe", "needs two points or more");
    // Negative scales pass and mirror the shape.
    node.Require(Least(glm::abs(shape.scale)) > 0, "scale", "must not be 0");

    // Both limits are included. Finish fields left unset are tested with a value that passes;
    // inherited ones were checked on the entry that set them.
    const auto requireWithin = [&](const char* field, float value, int least, int most) {
        node.Require(value >= least && value <= most, field,
                     "must be from " + std::to_string(least) + " to " + std::to_string(most));
    };
    requireWithin("sides", shape.finish.sides.value_or(defaultSides), 3, 96);
    requireWithin("round", shape.finish.round.value_or(1), 1, 6);
    requireWithin("bevel", shape.finish.bevel.value_or(0), 0, 100);
    requireWithin("around", shape.around, 1, 128);
    requireWithin("repeat", shape.repeat.x, 1, 128);
    requireWithin("arc", shape.arc, 1, 360);
}

}  // namespace

ModelShape::Finish ModelShape::Finish::Over(const Finish& inherited) const {
    // Tests whether the field is set, not its value, so a glow of 0 or a faceted of false still
    // overrides the group's. The results below must keep the order in which Finish declares its
    // fields.
    const auto pick = [&](auto member) { return this->*member ? this->*member : inherited.*member; };
    return {pick(&Finish::color), pick(&Finish::fade),  pick(&Finish::glow),   pick(&Finish::bevel),
            pick(&Finish::round), pick(&Finish::sides), pick(&Finish::faceted)};
}

Solid ModelShape::Build(const Finish& resolved) const {
    const int sides = resolved.sides.value_or(defaultSides);
    // A given bevel is an absolute size; only the default follows the thickness. A cylinder of
    // radius 0.5 and height 0.2 gets 0.2 * 0.16 = 0.032.
    const Bevel bevel{resolved.bevel.value_or(Thickness() * defaultBevelShare), resolved.round.value_or(1)};
    Solid solid = BuildSurface(sides, bevel);
    if (taper != Vector2(1)) solid.Taper(taper);
    const bool isLathed = !box && !wedge && prism.empty();
    // Swept shapes with few sides look cut rather than round by default: 6 sides are faceted, 12
    // are smooth, and a partial arc stays smooth. A value in the finish decides before any of
    // this.
    if (resolved.faceted.value_or(isLathed && sides <= mostFacetedSides && arc == 360)) solid.Facet();
    return solid;
}

// The smallest extent that a default bevel has to fit into. Radii are doubled to compare with
// heights, and the sum of a cone's radii is its mean diameter. Kinds not listed give 0 and so get
// no bevel unless one is set.
float ModelShape::Thickness() const {
    if (box) return Least(*box);
    if (wedge) return Least(*wedge);
    if (cylinder) return std::min(cylinder->x * 2, cylinder->y);
    if (cone) return std::min(cone->x + cone->y, cone->z);
    if (tube) return std::min(tube->x - tube->y, tube->z);
    return prism.empty() ? 0 : depth;
}

Solid ModelShape::BuildSurface(int sides, Bevel bevel) const {
    using namespace Solids;
    const auto sweep = [&](const Profile& profile) { return Lathe(profile, sides, arc); };
    // Steps in a quarter circle of the profile, chosen to match the sides around: 12 sides give 3
    // steps of 30 degrees, and 7 sides give 2.
    const int quarter = std::max(1, (sides + 1) / 4);

    if (box) {
        const Vector3 half = *box / 2.0f;
        return Prism({{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}}, box->z, bevel);
    }
    if (wedge) {
        // The outline is drawn with the wedge's length along x and extruded by its width, so a
        // quarter turn is needed to bring the length to z and the width to x.
        const Vector3 half = *wedge / 2.0f;
        return Transformed(Prism({{-half.z, -half.y}, {half.z, -half.y}, {-half.z, half.y}}, wedge->x, bevel),
                           glm::mat4_cast(Yaw(-90)));
    }
    // Made with radius 1 and then scaled, so the three values are radii, while those of a box are
    // full sizes.
    if (sphere) return Transformed(sweep(Arc({}, 1, -90, 90, quarter * 2)), Scaling(*sphere));
    if (dome) {
        // The flat base runs from the centre to the rim, where the arc takes over and climbs to
        // the top. The dome therefore stands on y = 0 instead of being centred on it.
        const Profile base = Polyline({{0, 0}, {1, 0}}, false, {});
        return Transformed(sweep(Joined(base, Arc({}, 1, 0, 90, quarter))), Scaling(*dome));
    }
    if (cylinder) return sweep(ConeProfile(cylinder->x, cylinder->x, cylinder->y, bevel));
    if (cone) return sweep(ConeProfile(cone->x, cone->y, cone->z, bevel));
    if (capsule) {
        // The height includes both caps: height 2 and radius 0.5 put the cap centres at 0.5 and
        // -0.5. A height below two radii leaves no straight part, and the result is a sphere.
        const float y = std::max(capsule->y / 2 - capsule->x, 0.0f);
        return sweep(Joined(Arc({0, -y}, capsule->x, -90, 0, quarter), Arc({0, y}, capsule->x, 0, 90, quarter)));
    }
    // The finish's round has no corner to work on here and sets the steps around the tube instead:
    // 1 gives 6 and 6 gives 16.
    if (torus) return sweep(Arc({torus->x, 0}, torus->y, 0, 360, 4 + 2 * bevel.steps));
    if (tube) {
        const float y = tube->z / 2;
        // A closed outline, so the inner wall is made too.
        return sweep(Polyline({{tube->y, -y}, {tube->x, -y}, {tube->x, y}, {tube->y, y}}, true, bevel));
    }
    // Runs from the rim inward, like the top of ConeProfile; the base of a dome runs outward
    // because it faces the other way.
    if (disc) return sweep(Polyline({{*disc, 0}, {0, 0}}, false, {}));
    if (ring) return sweep(Polyline({{ring->x, 0}, {ring->y, 0}}, false, {}));
    if (!lathe.empty()) return sweep(Polyline(lathe, false, bevel));
    if (!prism.empty()) return Prism(prism, depth, bevel);
    // A group or a model has no surface of its own; its entries are added separately.
    return {};
}

std::vector<Matrix4> ModelShape::Placements() const {
    // Applied from right to left: the axis first, then the scale, then the turn. The scale
    // therefore works along the axes as they are after the axis change.
    const Matrix4 own = glm::mat4_cast(turn) * Scaling(scale) * glm::mat4_cast(axis);
    const Vector3 step(repeat.y, repeat.z, repeat.w);
    std::vector<Matrix4> placements;
    // The first component of repeat is the number of rows and the others are the step between
    // them. A repeat of 3, around 4 and mirror give 3 * 4 * 2 = 24 placements.
    for (int row = 0; row < static_cast<int>(repeat.x); ++row) {
        const Matrix4 placed = glm::translate(Matrix4(1), at + step * static_cast<float>(row)) * own;
        for (int spoke = 0; spoke < around; ++spoke) {
            // Turns after moving, so the copies circle the parent's origin at the distance given
            // by at. With at 0 they only turn on the spot.
            placements.push_back(glm::mat4_cast(Yaw(360.0f * spoke / around)) * placed);
            // Reflects the finished placement across the parent's x = 0, not across the shape's
            // own middle.
            if (mirror) placements.push_back(Scaling({-1, 1, 1}) * placements.back());
        }
    }
    return placements;
}

void ReadValue(const ContentNode& node, ModelShape& shape) {
    std::string axis;
    FieldList fields;
    fields.Add("box", shape.box).Add("wedge", shape.wedge).Add("sphere", shape.sphere).Add("dome", shape.dome);
    fields.Add("cylinder", shape.cylinder).Add("cone", shape.cone).Add("capsule", shape.capsule);
    fields.Add("torus", shape.torus).Add("tube", shape.tube).Add("disc", shape.disc).Add("ring", shape.ring);
    fields.Add("lathe", shape.lathe).Add("prism", shape.prism).Add("group", shape.group).Add("model", shape.model);
    fields.Add("depth", shape.depth).Add("arc", shape.arc).Add("taper", shape.taper).Add("axis", axis);
    fields.Add("scale", shape.scale).Add("turn", shape.turn).Add("at", shape.at);
    fields.Add("repeat", shape.repeat).Add("around", shape.around).Add("mirror", shape.mirror);
    fields.Add("color", shape.finish.color).Add("fade", shape.finish.fade).Add("glow", shape.finish.glow);
    fields.Add("bevel", shape.finish.bevel).Add("round", shape.finish.round).Add("sides", shape.finish.sides);
    fields.Add("faceted", shape.finish.faceted).Add("halo", shape.halo).Add("colors", shape.colors);
    fields.Read(node);

    // Asks the node rather than the shape, so that an empty group still counts as the one kind
    // given.
    if (std::ranges::count_if(kinds, [&](const char* kind) { return node.Member(kind).has_value(); }) != 1) {
        node.Fail("needs exactly one primitive, such as \"box\", or a \"group\" or a \"model\"");
    }
    CheckSizes(node, shape);
    if (const auto member = node.Member("axis")) {
        // In the order of the choices below, whose index picks the turn: the first takes y to x,
        // the second leaves it and the third takes it to z.
        const std::array turns{AngleAxis(-90, Axis::forward), Quaternion(), AngleAxis(90, Axis::right)};
        shape.axis = turns[member->AsChoice(std::array{"x", "y", "z"})];
    }
}

}  // namespace Corvane::Engine
