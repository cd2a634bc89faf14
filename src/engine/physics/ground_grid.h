#pragma once

#include <vector>

#include "engine/physics/shape.h"
#include "engine/scene/layers.h"

// Private to the physics folder.
namespace Corvane::Engine {

struct Proxy;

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

    void Add(Proxy& proxy, Layer layer, const Squares& squares) {
        ForEachSquare(squares, [&](std::vector<Entry>& entries) {
            entries.reserve(usualEntries);
            entries.push_back({&proxy, layer});
        });
    }

    void Remove(const Proxy& proxy, const Squares& squares) {
        ForEachSquare(squares, [&](std::vector<Entry>& entries) {
            std::erase_if(entries, [&](const Entry& entry) { return entry.proxy == &proxy; });
        });
    }

    /// Visits a proxy once for each of the squares that it covers.
    template <class Visit>
    void ForEachProxy(const Squares& squares, LayerMask layers, Visit visit) {
        ForEachSquare(squares, [&](const std::vector<Entry>& entries) {
            for (const Entry& entry : entries) {
                if (layers.Has(entry.layer)) visit(*entry.proxy);
            }
        });
    }

private:
    struct Entry {
        Proxy* proxy = nullptr;
        Layer layer;
    };

    static constexpr float squareSize = 2;
    static constexpr int squaresAcross = 64;
    static constexpr std::size_t usualEntries = 32;

    template <class Visit>
    void ForEachSquare(const Squares& squares, Visit visit) {
        constexpr int wrap = squaresAcross - 1;
        for (int y = squares.first.y; y <= squares.last.y; ++y) {
            for (int x = squares.first.x; x <= squares.last.x; ++x)
                visit(_squares[(y & wrap) * squaresAcross + (x & wrap)]);
        }
    }

    std::vector<std::vector<Entry>> _squares{squaresAcross * squaresAcross};
};

}  // namespace Corvane::Engine
