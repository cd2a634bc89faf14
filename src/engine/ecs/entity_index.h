#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ecs/entity.h"

namespace Corvane::Engine {

/// Finds the one entity whose component has a given key. A hash table chained through the entities' rows, so that
/// entering and leaving it allocates nothing.
class PrimaryEntityIndex {
public:
    using KeyOf = int (*)(const void* component);

    PrimaryEntityIndex(std::string_view name, KeyOf keyOf) : _name(name), _keyOf(keyOf) {}

    const std::string& name() const { return _name; }

    /// Null when no entity has the key.
    Entity* GetEntity(int key) const;

    /// Files the entity under the component's key. Throws, changing nothing, when another entity has that key.
    void Put(Entity& entity, const void* component);
    void Remove(const Entity& entity);

    /// Makes room for a number of rows that is a power of two.
    void Resize(int rowCapacity);

private:
    static constexpr int none = -1;

    struct Entry {
        Entity* entity = nullptr;
        int key = 0;
        int next = none;
    };

    std::size_t BucketOf(int key) const { return static_cast<std::size_t>(key) & (_buckets.size() - 1); }
    void Link(int row);

    std::string _name;
    KeyOf _keyOf;
    std::vector<Entry> _entries;
    std::vector<int> _buckets;
};

}  // namespace Corvane::Engine
