/*
 * Stores a grid of values in one flat vector and maps a cell to its place there, with checked
 * access. The resizer builds on that to make a larger or smaller copy and leaves its source
 * untouched.
 */
#pragma once

#include <stdexcept>
#include <vector>

#include "common/names.h"
#include "engine/core/math.h"

namespace Corvane {

/// A two-dimensional array. In its flat form the first index runs fastest.
template <class T>
class Array2D {
public:
    Array2D() = default;
    // Negative sizes become 0. The resize then makes the vector match the size: missing cells get
    // T's default value, surplus ones are dropped.
    explicit Array2D(Vector2Int size, std::vector<T> cells = {}) : _size(glm::max(size, 0)), _cells(std::move(cells)) {
        _cells.resize(static_cast<std::size_t>(_size.x) * _size.y);
    }

    Vector2Int size() const { return _size; }
    const std::vector<T>& cells() const { return _cells; }
    bool Contains(Vector2Int cell) const { return cell.x >= 0 && cell.y >= 0 && cell.x < _size.x && cell.y < _size.y; }

    /// Throws for a cell outside.
    T& operator[](Vector2Int cell) { return _cells[IndexOf(cell)]; }
    const T& operator[](Vector2Int cell) const { return _cells[IndexOf(cell)]; }

private:
    std::size_t IndexOf(Vector2Int cell) const {
        if (!Contains(cell)) throw std::out_of_range("The cell lies outside the array");
        // In an array 4 wide, cell (2, 1) is at 2 + 1 * 4 = 6.
        return cell.x + static_cast<std::size_t>(cell.y) * _size.x;
    }

    Vector2Int _size;
    std::vector<T> _cells;
};

struct IndexesRange {
    Vector2Int startingIndexes;
    Vector2Int endingIndexes;
};

namespace AllDirectionsArrayResizer {

/// A copy with a border of empty cells. A negative amount crops.
template <class T>
Array2D<T> ResizeTwoDimensionArray(const Array2D<T>& oldArray, int eachDirectionResizeAmount) {
    // An amount of 1 turns 3 by 2 into 5 by 4; -1 turns 4 by 4 into 2 by 2.
    Array2D<T> resized(oldArray.size() + 2 * eachDirectionResizeAmount);
    for (int y = 0; y < oldArray.size().y; ++y) {
        for (int x = 0; x < oldArray.size().x; ++x) {
            const Vector2Int moved = Vector2Int(x, y) + eachDirectionResizeAmount;
            // When cropping, outer cells move outside the copy and must be skipped, or the access
            // would throw.
            if (resized.Contains(moved)) resized[moved] = oldArray[{x, y}];
        }
    }
    return resized;
}

}  // namespace AllDirectionsArrayResizer
}  // namespace Corvane
