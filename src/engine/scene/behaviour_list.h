#pragma once

#include <vector>

#include "engine/scene/behaviour.h"

namespace Corvane::Engine {

/// Behaviours in the order they were added, which can join and leave in constant time while the list is walked.
/// Each behaviour keeps its position in the given member, -1 while it is not in the list. One that leaves leaves a
/// gap; the gaps are closed before a walk once they are many.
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
        ++_gapCount;
    }

    /// Those that join during the walk wait for the next one.
    template <class Visit>
    void ForEach(Visit&& visit) {
        if (_gapCount > fewGaps && _gapCount * 2 > _entries.size()) CloseGaps();
        for (std::size_t i = 0, count = _entries.size(); i < count; ++i) {
            if (_entries[i]) visit(*_entries[i]);
        }
    }

private:
    /// Closing the gaps writes to every behaviour after the first of them, which costs more than skipping a few.
    static constexpr std::size_t fewGaps = 64;

    void CloseGaps() {
        std::erase(_entries, nullptr);
        for (std::size_t i = 0; i < _entries.size(); ++i) _entries[i]->*_position = static_cast<int>(i);
        _gapCount = 0;
    }

    int T::*_position;
    std::vector<T*> _entries;
    std::size_t _gapCount = 0;
};

}  // namespace Corvane::Engine
