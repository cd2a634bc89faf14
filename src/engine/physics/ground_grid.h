#pragma once

#include <algorithm>
#include <vector>

#include "engine/physics/shape.h"
#include "engine/scene/layers.h"

// Private to the physics folder.
namespace Corvane::Engine {

struct Proxy;

/// Whether a search meets trigger colliders as well as solid ones.
enum class Triggers { Include, Skip };

/// Files colliders under the squares of ground that they cover. Play is flat, so a search here costs the same
/// however many colliders there are elsewhere, which a tree of bounding volumes does not manage. The grid repeats,
/// and so covers any ground.
class GroundGrid {
public:
    /// A block of squares, empty by default.
    struct Squares {
        Vector2Int first{0};
        Vector2Int last{-1};

        bool operator==(const Squares&) const = default;
    };

    /// The extent is finite.
    static Squares SquaresUnder(const Extent& extent) {
        constexpr float farthest = 1e9f;
        const auto squareOf = [&](const Vector3& point) {
            return Vector2Int(glm::floor(glm::clamp(Vector2(point.x, point.z), -farthest, farthest) / squareSize));
        };
        const Vector2Int first = squareOf(extent.min);
        return {first, glm::min(squareOf(extent.max), first + (squaresAcross - 1))};
    }

    void Add(Proxy& proxy, Layer layer, bool isTrigger, const Squares& squares) {
        ForEachSquare(squares, [&](std::vector<Entry>& entries) {
            entries.reserve(usualEntries);
            entries.push_back({&proxy, layer, isTrigger});
        });
    }

    void Remove(const Proxy& proxy, const Squares& squares) {
        ForEachSquare(squares, [&](std::vector<Entry>& entries) {
            std::erase_if(entries, [&](const Entry& entry) { return entry.proxy == &proxy; });
        });
    }

    /// Visits a proxy once for each of the squares that it covers. The filter is read from the squares alone, so a
    /// proxy that it leaves out is never touched.
    template <class Visit>
    void ForEachProxy(const Squares& squares, LayerMask layers, Triggers triggers, Visit visit) {
        ForEachSquare(squares,
                      [&](const std::vector<Entry>& entries) { VisitEntries(entries, layers, triggers, visit); });
    }

    /// The same for the squares that come within a margin of a segment, both ends finite: a long ray across the
    /// ground meets a row of squares rather than the whole block under its extent.
    template <class Visit>
    void ForEachProxyAlong(const Vector3& from, const Vector3& to, float margin, LayerMask layers, Triggers triggers,
                           Visit visit) {
        const Extent extent = Extent{glm::min(from, to), glm::max(from, to)}.Grown(margin);
        const Squares block = SquaresUnder(extent);
        // Rows or columns beyond the grid's repeat meet every square anyway.
        if (block.last.x - block.first.x >= squaresAcross - 1 || block.last.y - block.first.y >= squaresAcross - 1) {
            return ForEachProxy(block, layers, triggers, visit);
        }
        for (int y = block.first.y; y <= block.last.y; ++y) {
            // Where the segment runs across this row of squares, widened by the margin.
            const float nearZ = std::max(extent.min.z, static_cast<float>(y) * squareSize - margin);
            const float farZ = std::min(extent.max.z, static_cast<float>(y + 1) * squareSize + margin);
            const float run = to.z - from.z;
            float minX = extent.min.x;
            float maxX = extent.max.x;
            if (run != 0) {
                const float nearX = from.x + (to.x - from.x) * std::clamp((nearZ - from.z) / run, 0.0f, 1.0f);
                const float farX = from.x + (to.x - from.x) * std::clamp((farZ - from.z) / run, 0.0f, 1.0f);
                minX = std::max(minX, std::min(nearX, farX) - margin);
                maxX = std::min(maxX, std::max(nearX, farX) + margin);
            }
            const Squares row = SquaresUnder({{minX, 0, nearZ}, {maxX, 0, nearZ}});
            for (int x = row.first.x; x <= row.last.x; ++x) VisitEntries(SquareAt(x, y), layers, triggers, visit);
        }
    }

private:
    struct Entry {
        Proxy* proxy = nullptr;
        Layer layer;
        bool isTrigger = false;
    };

    static constexpr float squareSize = 2;
    static constexpr int squaresAcross = 64;
    static constexpr std::size_t usualEntries = 32;

    std::vector<Entry>& SquareAt(int x, int y) {
        constexpr int wrap = squaresAcross - 1;
        return _squares[(y & wrap) * squaresAcross + (x & wrap)];
    }

    template <class Visit>
    void ForEachSquare(const Squares& squares, Visit visit) {
        for (int y = squares.first.y; y <= squares.last.y; ++y) {
            for (int x = squares.first.x; x <= squares.last.x; ++x) visit(SquareAt(x, y));
        }
    }

    template <class Visit>
    static void VisitEntries(const std::vector<Entry>& entries, LayerMask layers, Triggers triggers, Visit& visit) {
        for (const Entry& entry : entries) {
            if (layers.Has(entry.layer) && !(entry.isTrigger && triggers == Triggers::Skip)) visit(*entry.proxy);
        }
    }

    std::vector<std::vector<Entry>> _squares{squaresAcross * squaresAcross};
};

}  // namespace Corvane::Engine
