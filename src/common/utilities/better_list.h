#pragma once

#include <algorithm>
#include <functional>
#include <span>
#include <utility>
#include <vector>

#include "common/names.h"

namespace Corvane::Common {

/// A growable array that keeps its storage, and the items in it, when it is cleared.
template <class T>
class BetterList {
public:
    /// Positive when left sorts after right.
    using CompareFunc = std::function<int(const T& left, const T& right)>;

    int size() const { return _size; }
    int capacity() const { return static_cast<int>(_buffer.size()); }
    T& operator[](int index) { return _buffer.at(index); }
    auto begin() const { return _buffer.begin(); }
    auto end() const { return _buffer.begin() + _size; }

    void AllocateMore() { _buffer.resize(std::max(32, 2 * capacity())); }
    void Clear() { _size = 0; }

    void Trim() {
        _buffer.resize(_size);
        _buffer.shrink_to_fit();
    }

    void Release() {
        Clear();
        Trim();
    }

    void Add(T item) { Insert(_size, std::move(item)); }

    /// An index outside the list appends.
    void Insert(int index, T item) {
        if (_size == capacity()) AllocateMore();
        if (index < 0 || index > _size) index = _size;
        std::move_backward(_buffer.begin() + index, _buffer.begin() + _size, _buffer.begin() + _size + 1);
        _buffer[index] = std::move(item);
        ++_size;
    }

    int IndexOf(const T& item) const {
        const auto match = std::find(begin(), end(), item);
        return match == end() ? -1 : static_cast<int>(match - begin());
    }

    bool Contains(const T& item) const { return IndexOf(item) >= 0; }

    bool Remove(const T& item) {
        const int index = IndexOf(item);
        RemoveAt(index);
        return index >= 0;
    }

    void RemoveAt(int index) {
        if (index < 0 || index >= _size) return;
        std::move(_buffer.begin() + index + 1, _buffer.begin() + _size, _buffer.begin() + index);
        _buffer[--_size] = T();
    }

    T Pop() { return _size == 0 ? T() : std::exchange(_buffer[--_size], T()); }

    /// The list's own storage, trimmed.
    std::span<T> ToArray() {
        Trim();
        return _buffer;
    }

    /// A bubble sort: stable, and quick for a list that is nearly in order.
    void Sort(const CompareFunc& compare) {
        int start = 0;
        for (bool hasSwapped = true; std::exchange(hasSwapped, false);) {
            for (int i = std::exchange(start, std::max(start - 1, 0)); i + 1 < _size; ++i) {
                if (compare(_buffer[i], _buffer[i + 1]) > 0) {
                    std::swap(_buffer[i], _buffer[i + 1]);
                    hasSwapped = true;
                } else if (!hasSwapped) {
                    start = std::max(i - 1, 0);
                }
            }
        }
    }

private:
    std::vector<T> _buffer;
    int _size = 0;
};

}  // namespace Corvane::Common
