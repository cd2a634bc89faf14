/*
 * Builds lines and trails as flat ribbons of quads. Both kinds hand their points to DrawRibbon,
 * which turns them into ribs, cuts across the ribbon at each kept point, and fills the gaps
 * between ribs tile by tile. A line draws the points it is given, whereas a trail records marks in
 * Advance and draws from them later.
 */
#include "engine/render/lines.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/graphics.h"
#include "engine/render/texture.h"

namespace Corvane::Engine {
namespace {

// Closer points are dropped, since they would give no reliable direction.
constexpr float shortestSegment = 1e-4f;
constexpr float mostTiles = 512;

/// A cut across a ribbon.
struct Rib {
    Vector3 center;
    Vector3 across;
    // Measured along the ribbon from its first point.
    float distance = 0;
};

std::vector<Rib> MakeRibs(std::span<const Vector3> points, const Viewpoint& viewpoint, bool isOnGround) {
    std::vector<Rib> ribs;
    for (const Vector3& point : points) {
        const float step = ribs.empty() ? 0 : glm::distance(point, ribs.back().center);
        if (ribs.empty() || step > shortestSegment) {
            ribs.push_back({point, {}, ribs.empty() ? 0 : ribs.back().distance + step});
        }
    }
    for (std::size_t i = 0; i < ribs.size(); ++i) {
        const Vector3& center = ribs[i].center;
        // The sum of the directions in and out points along the bisector, so the ribbon bends
        // evenly at a joint. At either end one difference is zero and must normalize to zero for
        // the other to decide alone.
        const Vector3 along = Normalized(center - ribs[i > 0 ? i - 1 : 0].center) +
                              Normalized(ribs[std::min(i + 1, ribs.size() - 1)].center - center);
        // Perpendicular to the line of sight, so the ribbon faces the viewer, or to the vertical,
        // so it lies flat.
        ribs[i].across = Normalized(glm::cross(isOnGround ? -Axis::up : viewpoint.SightTo(center), along));
    }
    return ribs;
}

}  // namespace

void RibbonRenderer::DrawRibbon(DrawList& list, const Viewpoint& viewpoint, std::span<const Vector3> points,
                                const Gradient& colors) const {
    const std::vector<Rib> ribs = MakeRibs(points, viewpoint, isOnGround);
    if (ribs.size() < 2) return;

    const Texture* texture = TextureOrDot(sprite);
    // An untiled ribbon samples the dot's middle column all along, which fades its sides but not
    // its ends.
    const bool usesMiddleOfDot = texture == &Graphics::softDot() && tileLength == 0;
    const float length = ribs.back().distance;
    // Without a tile length, one tile spans the ribbon. Otherwise tiles are stretched to bound the
    // quads: 1000 units at a tile length of 1 use tiles of about 1.95.
    const float tile = tileLength > 0 ? std::max(tileLength, length / mostTiles) : length;
    list.SetBrush({.texture = texture, .material = drawnMaterial(), .additive = additive});

    // Sprites share a page and cannot wrap, so a segment is cut wherever a tile ends.
    for (std::size_t i = 0; i + 1 < ribs.size(); ++i) {
        const Rib &from = ribs[i], &to = ribs[i + 1];
        // With tiles of 2, a segment from 3 to 7 gives indices 1, 2 and 3, covering 3 to 4, 4 to 6
        // and 6 to 7. The first starts halfway through its tile, at 0.5.
        for (int index = TruncateToInt(from.distance / tile); index * tile < to.distance; ++index) {
            const auto edge = [&](float distance, float v) {
                const float share = InverseLerp(from.distance, to.distance, distance);
                const float reach = width * widthCurve.Evaluate(distance / length) * (v - 0.5f);
                return DrawVertex{Lerp(from.center, to.center, share) + Lerp(from.across, to.across, share) * reach,
                                  {usesMiddleOfDot ? 0.5f : distance / tile - index, v},
                                  colors.Evaluate(distance / length)};
            };
            const float start = std::max(from.distance, index * tile);
            const float end = std::min(to.distance, (index + 1) * tile);
            list.AddQuad({edge(start, 0), edge(start, 1), edge(end, 1), edge(end, 0)});
        }
    }
}

void RibbonRenderer::Fields(FieldList& fields) {
    Renderer::Fields(fields);
    fields.Add("sprite", sprite).Add("width", width).Add("widthCurve", widthCurve).Add("additive", additive);
    fields.Add("isOnGround", isOnGround).Add("tileLength", tileLength);
}

void RibbonRenderer::Validate(const ContentNode& node) const {
    node.Require(tileLength >= 0, "tileLength", "must not be negative");
}

void LineRenderer::SetPoint(int index, const Vector3& point) {
    // Skipped indices are filled with the new point too. Drawing drops such repeats, so they leave
    // no stray segment. A negative index throws at the access below.
    if (index >= std::ssize(points)) points.resize(index + 1, point);
    points.at(index) = point;
}

void LineRenderer::Draw(DrawList& list, const Viewpoint& viewpoint) const {
    std::vector<Vector3> inWorld = points;
    if (isLocal) {
        for (Vector3& point : inWorld) point = transform().TransformPoint(point);
    }
    DrawRibbon(list, viewpoint, inWorld, {{{0, startColor}, {1, endColor}}});
}

void LineRenderer::Fields(FieldList& fields) {
    RibbonRenderer::Fields(fields);
    fields.Add("points", points).Add("isLocal", isLocal).Add("startColor", startColor).Add("endColor", endColor);
}

// Adds a mark, trims those that have outlived time, then checks visibility.
void TrailRenderer::Advance(std::span<const CameraSight> sights) {
    const double now = Time::preciseTime();
    const Vector3 position = transform().position();
    if (isEmitting && (_marks.empty() || glm::distance(position, _marks.back().position) >= minDistance)) {
        _marks.push_back({position, now});
    }

    // The tail slides toward the next mark instead of jumping to it.
    const double oldest = now - time;
    // Counts the marks whose successor has expired as well. The last expired mark is kept as the
    // start of the slide: with oldest at 9 and marks at 8.2, 8.8 and 9.2, only the first goes.
    std::size_t gone = 0;
    while (_marks.size() - gone > 1 && _marks[gone + 1].time <= oldest) ++gone;
    _marks.erase(_marks.begin(), _marks.begin() + static_cast<std::ptrdiff_t>(gone));
    if (_marks.size() > 1 && _marks.front().time < oldest) {
        Mark& tail = _marks.front();
        const Mark& next = _marks[1];
        // In that example the share is 0.2 / 0.4, so the tail moves halfway. The next mark is
        // younger than oldest and the tail older, so the divisor is above zero.
        const auto share = static_cast<float>((oldest - tail.time) / (next.time - tail.time));
        tail = {Lerp(tail.position, next.position, share), oldest};
    } else if (_marks.size() == 1 && _marks.front().time < oldest) {
        // A lone expired mark has nothing to slide toward.
        _marks.clear();
    }

    const Layer layer = object().layer();
    const bool isInView =
        std::ranges::any_of(sights, [&](const CameraSight& sight) { return sight.Sees(layer, position, width); });
    const bool wasVisible = std::exchange(_isVisible, isInView);
    // Raised last, with the flag already stored, because a handler may disable this trail, which
    // clears the marks and the flag.
    if (_isVisible && !wasVisible) becameVisible.Raise();
}

void TrailRenderer::Draw(DrawList& list, const Viewpoint& viewpoint) const {
    std::vector<Vector3> points;
    // The newest mark can lag behind by up to minDistance, so the current position joins the
    // ribbon to the object. Points run from newest to oldest, which puts the gradient's time 0 at
    // the object.
    if (isEmitting) points.push_back(transform().position());
    for (auto mark = _marks.rbegin(); mark != _marks.rend(); ++mark) points.push_back(mark->position);
    DrawRibbon(list, viewpoint, points, color);
}

void TrailRenderer::Fields(FieldList& fields) {
    RibbonRenderer::Fields(fields);
    fields.Add("time", time).Add("minDistance", minDistance).Add("color", color).Add("isEmitting", isEmitting);
}

void TrailRenderer::OnEnable() {
    RibbonRenderer::OnEnable();
    Graphics::stage().trails.Add(instanceId(), this);
}

void TrailRenderer::OnDisable() {
    RibbonRenderer::OnDisable();
    Graphics::stage().trails.Remove(instanceId());
    // Otherwise a trail enabled again elsewhere would stretch from its old place to the new one.
    // Resetting the flag lets becameVisible be raised anew.
    Clear();
    _isVisible = false;
}

}  // namespace Corvane::Engine
