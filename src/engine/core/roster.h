#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <utility>
#include <vector>

namespace Corvane::Engine {

/// The running members of one kind, by id, oldest first, side by side in memory. A member that leaves keeps its place,
/// vacant, so that a pooled one which comes back takes it again without moving the others; vacant places are swept
/// out when a new member joins and they have become the most. Leaving is safe while the roster is walked; joining is
/// not.
template <class T>
class Roster {
public:
    using Entry = std::pair<int, T*>;

    /// Walks the members and skips the vacant places.
    class Iterator {
    public:
        using iterator_category = std::bidirectional_iterator_tag;
        using value_type = Entry;
        using difference_type = std::ptrdiff_t;
        using pointer = const Entry*;
        using reference = const Entry&;

        Iterator() = default;
        Iterator(const Entry* at, const Entry* end) : _at(at), _end(end) { SkipVacant(); }

        reference operator*() const { return *_at; }
        pointer operator->() const { return _at; }
        Iterator& operator++() {
            ++_at;
            SkipVacant();
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++*this;
            return before;
        }
        /// There is a member before.
        Iterator& operator--() {
            do --_at;
            while (!_at->second);
            return *this;
        }
        Iterator operator--(int) {
            Iterator before = *this;
            --*this;
            return before;
        }
        bool operator==(const Iterator& other) const { return _at == other._at; }

    private:
        void SkipVacant() {
            while (_at != _end && !_at->second) ++_at;
        }

        const Entry* _at = nullptr;
        const Entry* _end = nullptr;
    };

    void Add(int id, T* member) {
        auto place = PlaceOf(id);
        if (place != _entries.end() && place->first == id) {
            if (!place->second) --_vacantCount;
            place->second = member;
            return;
        }
        if (_vacantCount > sweepThreshold && _vacantCount * 2 > static_cast<int>(_entries.size())) {
            std::erase_if(_entries, [](const Entry& entry) { return !entry.second; });
            _vacantCount = 0;
            place = PlaceOf(id);
        }
        _entries.insert(place, {id, member});
    }

    void Remove(int id) {
        const auto place = PlaceOf(id);
        if (place == _entries.end() || place->first != id || !place->second) return;
        place->second = nullptr;
        ++_vacantCount;
    }

    int size() const { return static_cast<int>(_entries.size()) - _vacantCount; }
    bool empty() const { return size() == 0; }

    Iterator begin() const { return {_entries.data(), _entries.data() + _entries.size()}; }
    Iterator end() const { return {_entries.data() + _entries.size(), _entries.data() + _entries.size()}; }
    std::reverse_iterator<Iterator> rbegin() const { return std::reverse_iterator(end()); }
    std::reverse_iterator<Iterator> rend() const { return std::reverse_iterator(begin()); }

private:
    /// Sweeping a few vacant places is not worth moving the members.
    static constexpr int sweepThreshold = 64;

    typename std::vector<Entry>::iterator PlaceOf(int id) {
        return std::ranges::lower_bound(_entries, id, {}, &Entry::first);
    }

    std::vector<Entry> _entries;
    int _vacantCount = 0;
};

}  // namespace Corvane::Engine
