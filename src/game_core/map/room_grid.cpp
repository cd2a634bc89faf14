/*
 * Builds a room's objects from rows of letters. On creation it gathers the distinct pieces of the
 * legend and, piece by piece, fills the cells with their edges and corners and then lays the
 * spans, asking Holds what a neighbouring cell contains. Place turns cell coordinates into a
 * position below the grid's object. The content has to satisfy Validate first, since building
 * looks letters up without a fallback.
 */
#include "game_core/map/room_grid.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/core/random.h"
#include "engine/scene/scenes.h"

namespace Corvane {
namespace {

/// Each a quarter turn from the one before.
const Vector2Int sides[] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};

}  // namespace

void RoomPiece::Fields(FieldList& fields) {
    fields.Add("tiles", tiles).Add("edge", edge).Add("corner", corner);
    fields.Add("span", span).Add("spanInset", spanInset).Add("prop", prop);
}

void RoomGrid::Fields(FieldList& fields) {
    fields.Require("rows", rows).Require("legend", legend).Add("cellSize", cellSize);
}

void RoomGrid::Validate(const ContentNode& node) const {
    node.Require(cellSize > 0, "cellSize", "must be positive");
    node.Require(size().x > 0, "rows", "there are none");
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (const char letter : rows[row]) {
            node.Require(letter == ' ' || legend.contains({letter}), fmt::format("rows[{}]", row),
                         fmt::format("the legend has no '{}'", letter));
        }
    }
}

// Four columns and three rows of size 2 give half extents of 4 and 3 around the object.
Rect RoomGrid::bounds() const {
    const Vector2 center(transform().position().x, transform().position().z);
    const Vector2 half = Vector2(size()) * cellSize * 0.5f;
    return {center - half, center + half};
}

void RoomGrid::OnCreate() {
    std::vector<const RoomPiece*> pieces;
    for (const auto& [letter, listed] : legend) {
        for (const RoomPiece* piece : listed) {
            // A piece may stand under several letters. Taking it once keeps it from being placed
            // twice, and its edges and spans run across those letters as one area.
            if (std::ranges::count(pieces, piece) == 0) pieces.push_back(piece);
        }
    }
    const Vector2Int count = size();
    for (const RoomPiece* piece : pieces) {
        for (int y = 0; y < count.y; ++y) {
            for (int x = 0; x < count.x; ++x) {
                if (Holds({x, y}, *piece)) PlaceInCell({x, y}, *piece);
            }
        }
        if (piece->span) PlaceSpans(*piece);
    }
}

bool RoomGrid::PlacesAny(bool (*holds)(const SceneObject& object)) const {
    const auto holdsAny = [&](const RoomPiece& piece) {
        if (piece.prop && holds(piece.prop->original())) return true;
        return std::ranges::any_of(piece.tiles, [&](const Template* tile) { return tile && holds(tile->original()); });
    };
    for (const std::string& row : rows) {
        for (const char letter : row) {
            // Looks letters up leniently, unlike Holds, because this serves validation, when
            // letters or pieces may still be missing.
            const auto pieces = legend.find({letter});
            if (pieces != legend.end() && std::ranges::any_of(pieces->second, [&](const RoomPiece* piece) {
                    return piece && holdsAny(*piece);
                })) {
                return true;
            }
        }
    }
    return false;
}

Vector2Int RoomGrid::size() const {
    std::size_t width = 0;
    for (const std::string& row : rows) width = std::max(width, row.size());
    return {width, rows.size()};
}

// Cells count from the near left corner.
bool RoomGrid::Holds(Vector2Int cell, const RoomPiece& piece) const {
    if (cell.y < 0 || cell.y >= std::ssize(rows)) return false;
    // The text starts with the far row, so with three rows cell.y 0 reads rows[2].
    const std::string& row = rows[rows.size() - 1 - cell.y];
    if (cell.x < 0 || cell.x >= std::ssize(row) || row[cell.x] == ' ') return false;
    return std::ranges::count(legend.at({row[cell.x]}), &piece) > 0;
}

void RoomGrid::PlaceInCell(Vector2Int cell, const RoomPiece& piece) {
    const Vector3 scale(cellSize, 1, cellSize);
    if (const int count = static_cast<int>(piece.tiles.size()); count > 0) {
        // Seeding with the cell gives the same scatter on each build: cell (1, 2) has the seed
        // 65538. With one tile the remainder is 0.
        const int index = count <= 2 ? (cell.x + cell.y) % count : RandomStream(cell.x << 16 | cell.y).Range(0, count);
        Place(*piece.tiles[index], cell, 0, scale);
    }
    if (piece.prop) Place(*piece.prop, cell, 0, Vector3(1));
    if (piece.corner) PlaceCorners(cell, piece);
    if (!piece.edge) return;

    for (int side = 0; side < 4; ++side) {
        if (Holds(cell + sides[side], piece)) continue;
        // Half a step towards the side is the middle of the shared border; side 1, towards +x,
        // gets a yaw of 90.
        Place(*piece.edge, Vector2(cell) + Vector2(sides[side]) * 0.5f, 90.0f * static_cast<float>(side), scale);
    }
}

void RoomGrid::PlaceCorners(Vector2Int cell, const RoomPiece& piece) {
    for (int side = 0; side < 4; ++side) {
        const Vector2Int ahead = sides[side];
        const Vector2Int right = sides[(side + 1) % 4];
        // A corner needs the diagonal cell empty and both neighbours alike: both missing is an
        // outer corner, both held an inner one. When they differ, the outline runs straight on.
        if (Holds(cell + ahead + right, piece) || Holds(cell + ahead, piece) != Holds(cell + right, piece)) continue;
        Place(*piece.corner, Vector2(cell) + Vector2(ahead + right) * 0.5f, 90.0f * static_cast<float>(side),
              Vector3(1));
    }
}

// Each rectangle starts at the first cell left over and grows along its row, then over as many rows as match.
void RoomGrid::PlaceSpans(const RoomPiece& piece) {
    const Vector2Int count = size();
    std::vector<bool> isCovered(static_cast<std::size_t>(count.x) * count.y);
    // Holds comes first because it refuses cells outside the grid, for which the index into
    // isCovered would be wrong.
    const auto isOpen = [&](int x, int y) { return Holds({x, y}, piece) && !isCovered[y * count.x + x]; };
    const auto isRunOpen = [&](int fromX, int endX, int y) {
        while (fromX < endX && isOpen(fromX, y)) ++fromX;
        return fromX == endX;
    };

    for (int y = 0; y < count.y; ++y) {
        for (int x = 0; x < count.x; ++x) {
            if (!isOpen(x, y)) continue;
            Vector2Int end(x, y);
            while (isOpen(end.x, y)) ++end.x;
            // The first round marks the starting row itself; growth ends at the first row where
            // part of the run is missing or covered.
            for (; isRunOpen(x, end.x, end.y); ++end.y) {
                std::fill_n(isCovered.begin() + end.y * count.x + x, end.x - x, true);
            }
            const Vector2 extent = Vector2(end - Vector2Int(x, y)) * cellSize - 2 * piece.spanInset;
            // For columns 1 to 3, end.x is 4 and (1 + 4 - 1) / 2 = 2, the middle column.
            Place(*piece.span, Vector2(Vector2Int(x, y) + end - 1) * 0.5f, 0, {extent.x, 1, extent.y});
        }
    }
}

// Keeps the template's own offset, rotation and scale: the yaw turns the first two and the given
// scale multiplies the last. In a grid four wide with cells of size 1, cell 0 lies at x = -1.5.
void RoomGrid::Place(const Template& source, Vector2 cell, float yaw, const Vector3& scale) {
    const Vector2 ground = (cell + 0.5f - Vector2(size()) * 0.5f) * cellSize;
    Transform& placed = Scenes::Instantiate(source, &object()).transform();
    placed.setLocalPosition(Vector3(ground.x, 0, ground.y) + Yaw(yaw) * placed.localPosition());
    placed.setLocalRotation(Yaw(yaw) * placed.localRotation());
    placed.setLocalScale(scale * placed.localScale());
}

}  // namespace Corvane
