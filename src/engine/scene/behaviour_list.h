#pragma once

#include <span>
#include <vector>

#include "engine/scene/behaviour.h"

namespace Corvane::Engine {

/// Behaviours in the order they were added, which can join and leave in constant time while the list is walked.
/// Each behaviour keeps its position in the given member, -1 while it is not in the list.
template <class T>
class BehaviourList {
public:
    explicit BehaviourList(int T::*position) : _position(position) {}

    void Add(T& behaviour) {
        if (behaviour.*_position >= 0) return;
        behaviour.*_position = static_cast<int>(_entries.size());
        _entries.push_back(&behaviour);
    }

    void Remove(T& behaviour) {
        if (behaviour.*_position < 0) return;
        _entries[behaviour.*_position] = nullptr;
        behaviour.*_position = -1;
    }

    /// All of them in order, for a walk during which none leaves.
    std::span<T* const> Compacted() {
        CloseGaps();
        return _entries;
    }

    /// Those that join during the walk wait for the next one.
    template <class Visit>
    void ForEach(Visit&& visit) {
        CloseGaps();
        for (std::size_t i = 0, count = _entries.size(); i < count; ++i) {
            if (_entries[i]) visit(*_entries[i]);
        }
    }

private:
    void CloseGaps() {
        if (std::erase(_entries, nullptr) == 0) return;
        for (std::size_t i = 0; i < _entries.size(); ++i) _entries[i]->*_position = static_cast<int>(i);
    }

    int T::*_position;
    std::vector<T*> _entries;
};

}  // namespace Corvane::Engine
