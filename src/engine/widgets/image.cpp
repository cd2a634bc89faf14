/*
 * Draws a sprite as a grid of three by three patches, or a texture as one plain quad. Image::Draw
 * settles the rectangle and the border scale, then hands the patches one by one to DrawPatch,
 * which adds a quad when the fill is complete and otherwise asks FilledPieces for convex polygons.
 * Those are cut against the whole picture's rectangle rather than the patch's, so the edge of a
 * fill runs unbroken across the patches.
 */
#include "engine/widgets/image.h"

#include <numbers>

#include "engine/assets/fields.h"
#include "engine/render/draw_list.h"
#include "engine/render/texture.h"

namespace Corvane::Engine {
namespace {

const Rect wholeTexture{{0, 0}, {1, 1}};

using Polygon = std::vector<Vector2>;

/// The part of a convex polygon on the side of a line that its normal points to.
Polygon Cut(const Polygon& polygon, Vector2 point, Vector2 normal) {
    Polygon kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vector2 from = polygon[i];
        const Vector2 to = polygon[(i + 1) % polygon.size()];
        const float fromSide = glm::dot(from - point, normal);
        const float toSide = glm::dot(to - point, normal);
        // A corner exactly on the line is kept here, and its product below is 0, so it is not
        // added a second time as a crossing.
        if (fromSide >= 0) kept.push_back(from);
        // The distances to the line give the crossing: with 3 on one side and -1 on the other it
        // lies 3 / 4 of the way along.
        if (fromSide * toSide < 0) kept.push_back(Lerp(from, to, fromSide / (fromSide - toSide)));
    }
    return kept;
}

/// The convex pieces of a patch that a fill leaves visible.
std::vector<Polygon> FilledPieces(const Rect& patch, const Rect& whole, Image::Fill fill, float amount) {
    const Polygon corners{patch.min, {patch.min.x, patch.max.y}, patch.max, {patch.max.x, patch.min.y}};
    // Marks how far the fill has come. With a whole from 0 to 100 and an amount of 0.25, rising.x
    // is 25, so a patch from 0 to 20 stays complete and one from 20 to 80 keeps 20 to 25.
    const Vector2 rising = Lerp(whole.min, whole.max, amount);
    const Vector2 falling = Lerp(whole.max, whole.min, amount);
    switch (fill) {
        case Image::Fill::Rightward:
            return {Cut(corners, rising, {-1, 0})};
        case Image::Fill::Leftward:
            return {Cut(corners, falling, {1, 0})};
        case Image::Fill::Upward:
            return {Cut(corners, rising, {0, -1})};
        case Image::Fill::Downward:
            return {Cut(corners, falling, {0, 1})};
        case Image::Fill::Clockwise:
        case Image::Fill::CounterClockwise:
            break;
    }
    const float side = fill == Image::Fill::Clockwise ? 1 : -1;
    const float angle = amount * 2 * std::numbers::pi_v<float>;
    // Points from the turning hand back into the part already swept. Clockwise at 0.25 this is (0,
    // 1), which leaves the upper part of the right half.
    const Vector2 behindHand(-side * std::cos(angle), std::sin(angle));
    const Polygon firstHalf = Cut(corners, whole.center(), {side, 0});
    // Up to half a turn, one cut of the first half is enough. Beyond that the shape may no longer
    // be convex, so the full first half and the cut second half are returned apart.
    if (amount <= 0.5f) return {Cut(firstHalf, whole.center(), behindHand)};
    return {firstHalf, Cut(Cut(corners, whole.center(), {-side, 0}), whole.center(), behindHand)};
}

Rect WithAspectOf(const Rect& rect, Vector2 size) {
    // The smaller ratio wins: a 50 by 50 picture in a 200 by 100 rectangle has ratios 4 and 2, and
    // becomes 100 by 100.
    const Vector2 scale = rect.size() / size;
    const Vector2 half = size * std::min(scale.x, scale.y) / 2.0f;
    return {rect.center() - half, rect.center() + half};
}

}  // namespace

void Image::Fields(FieldList& fields) {
    Graphic::Fields(fields);
    fields.Add("sprite", sprite).Add("fill", fill).Add("fillAmount", fillAmount);
    fields.Add("borderScale", borderScale).Add("keepAspect", keepAspect);
}

void Image::Draw(DrawList& list, Brush& brush, const Color& tint) {
    // Written as a negation so that a fill amount that is not a number also draws nothing.
    if (!(fillAmount > 0) || brush.bounds.size().x <= 0 || brush.bounds.size().y <= 0) return;
    brush.texture = sprite;
    list.SetBrush(brush);
    // Without a sprite the size counts as 1, which keeps the divisions for the uvs valid.
    const Vector2 pixels = sprite ? sprite->size() : Vector2Int(1);
    const Rect whole = sprite && keepAspect ? WithAspectOf(brush.bounds, pixels) : brush.bounds;

    const SpriteBorder border = sprite ? sprite->border() : SpriteBorder();
    const Vector2 before(border.left, border.bottom);
    const Vector2 after(border.right, border.top);
    // Borders that do not fit shrink on both axes alike, so that round corners stay round.
    const Vector2 room = whole.size() / glm::max(before + after, 1e-6f);
    // If borders of 20 pixels on the left and right meet a width of 20, room.x is 0.5 and each
    // shrinks to 10.
    const float scale = std::min({borderScale, room.x, room.y});
    const std::array points{whole.min, whole.min + before * scale, whole.max - after * scale, whole.max};
    const std::array uvs{wholeTexture.min, before / pixels, 1.0f - after / pixels, wholeTexture.max};

    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto cell = [&](const std::array<Vector2, 4>& lines) {
                return Rect{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
            };
            DrawPatch(list, whole, cell(points), cell(uvs), color * tint);
        }
    }
}

void Image::DrawPatch(DrawList& list, const Rect& whole, const Rect& patch, const Rect& uv, const Color& shade) const {
    // Without a border just the middle patch has an area. The division by the patch's size below
    // also relies on this check.
    if (patch.size().x <= 0 || patch.size().y <= 0) return;
    if (fillAmount >= 1) return list.AddQuad(patch, uv, shade);

    for (const Polygon& piece : FilledPieces(patch, whole, fill, fillAmount)) {
        std::vector<DrawVertex> vertices;
        std::vector<std::uint32_t> indices;
        for (std::uint32_t i = 0; i < piece.size(); ++i) {
            // The uv follows from the position in the uncut patch, so a fill uncovers the picture
            // instead of squeezing it.
            vertices.push_back({{piece[i], 0}, uv.min + uv.size() * (piece[i] - patch.min) / patch.size(), shade});
            // A fan around the first corner, which works because the piece is convex: four corners
            // give 0 1 2 and 0 2 3. A piece that was cut away entirely gets no indices and is
            // skipped.
            if (i >= 2) indices.insert(indices.end(), {0, i - 1, i});
        }
        if (!indices.empty()) list.AddTriangles(vertices, indices);
    }
}

void RawImage::Fields(FieldList& fields) {
    Graphic::Fields(fields);
    fields.Add("texture", texture);
}

void RawImage::Draw(DrawList& list, Brush& brush, const Color& tint) {
    if (!texture) return;
    brush.texture = texture;
    list.SetBrush(brush);
    list.AddQuad(brush.bounds, wholeTexture, color * tint);
}

}  // namespace Corvane::Engine
