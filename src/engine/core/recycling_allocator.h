#pragma once

#include <algorithm>
#include <cstddef>
#include <new>
#include <vector>

namespace Corvane::Engine {

/// Keeps the memory that a container gives back for its next request of the same size, so that a container whose
/// entries come and go allocates only when it reaches a new size. Meant for a few sizes, such as those of shared
/// records and routine frames, and for one thread.
template <class T>
class RecyclingAllocator {
public:
    using value_type = T;

    RecyclingAllocator() = default;
    template <class U>
    RecyclingAllocator(const RecyclingAllocator<U>& /*other*/) {}  // NOLINT(google-explicit-constructor)

    T* allocate(std::size_t count) {
        std::vector<void*>& spare = SparesOf(count);
        if (spare.empty()) return static_cast<T*>(::operator new(count * sizeof(T)));
        void* memory = spare.back();
        spare.pop_back();
        return static_cast<T*>(memory);
    }

    void deallocate(T* memory, std::size_t count) { SparesOf(count).push_back(memory); }

    template <class U>
    bool operator==(const RecyclingAllocator<U>& /*other*/) const {
        return true;
    }

private:
    using Spares = std::vector<std::pair<std::size_t, std::vector<void*>>>;

    static std::vector<void*>& SparesOf(std::size_t count) {
        // Never destroyed, so that containers that outlive it at exit can still give their memory back.
        static Spares& bySize = *new Spares();
        const auto found = std::ranges::find(bySize, count, &std::pair<std::size_t, std::vector<void*>>::first);
        return found != bySize.end() ? found->second : bySize.emplace_back(count, std::vector<void*>()).second;
    }
};

}  // namespace Corvane::Engine
