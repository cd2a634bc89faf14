#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace Corvane::Engine {

/// A bit for each entity row: which entities are in a group or a collector. Small enough to stay in the cache while
/// many groups and collectors hear of changes to many entities.
class RowSet {
public:
    void Resize(int rowCapacity) { _words.resize((rowCapacity + wordBits - 1) / wordBits); }

    bool Has(int row) const { return (_words[row / wordBits] & BitOf(row)) != 0; }
    /// False when it was there already.
    bool Insert(int row) {
        std::uint64_t& word = _words[row / wordBits];
        if (word & BitOf(row)) return false;
        word |= BitOf(row);
        return true;
    }
    void Erase(int row) { _words[row / wordBits] &= ~BitOf(row); }
    void Clear() { std::ranges::fill(_words, 0); }

    /// What a Clear writes.
    int wordCount() const { return static_cast<int>(_words.size()); }

private:
    static constexpr int wordBits = 64;

    static std::uint64_t BitOf(int row) { return std::uint64_t{1} << (row % wordBits); }

    std::vector<std::uint64_t> _words;
};

}  // namespace Corvane::Engine
