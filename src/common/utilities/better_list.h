#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <iterator>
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

    /// Walks the items by index and reads the size before each step, so that items added during the walk are
    /// visited too and a growing buffer leaves it valid.
    class Iterator {
    public:
        using value_type = T;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;

        const T& operator*() const { return _list->_buffer[_index]; }
        Iterator& operator++() {
            ++_index;
            return *this;
        }
        Iterator operator++(int) { return std::exchange(*this, Iterator(*_list, _index + 1)); }
        bool operator==(const Iterator&) const = default;
        bool operator==(std::default_sentinel_t) const { return _index >= _list->_size; }

    private:
        friend BetterList;
        Iterator(const BetterList& list, int index) : _list(&list), _index(index) {}

        const BetterList* _list = nullptr;
        int _index = 0;
    };

    int size() const { return _size; }
    int capacity() const { return static_cast<int>(_buffer.size()); }
    T& operator[](int index) { return _buffer.at(index); }
    Iterator begin() const { return Iterator(*this, 0); }
    std::default_sentinel_t end() const { return std::default_sentinel; }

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
        for (int i = 0; i < _size; ++i) {
            if (_buffer[i] == item) return i;
        }
        return -1;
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
