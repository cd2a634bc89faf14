/*
 * Keeps a hash table of entities in two arrays, with an entry for each entity row and a chain head
 * for each bucket. Put drops the entity's old entry before linking the new one, so a row is in at
 * most one chain. Resize must have covered a row before it is used.
 */
#include "engine/ecs/entity_index.h"

#include <fmt/core.h>

#include <utility>

#include "engine/ecs/ecs_error.h"

namespace Corvane::Engine {

Entity* PrimaryEntityIndex::GetEntity(int key) const {
    for (int row = _buckets[BucketOf(key)]; row != none; row = _entries[row].next) {
        if (_entries[row].key == key) return _entries[row].entity;
    }
    return nullptr;
}

void PrimaryEntityIndex::Put(Entity& entity, const void* component) {
    const int key = _keyOf(component);
    if (const Entity* holder = GetEntity(key)) {
        if (holder == &entity) return;
        throw EcsError(fmt::format("Index {} already holds {} under key {}!", _name, holder->ToString(), key),
                       "Only one entity may have a key of a primary index.");
    }
    // Must come before the entry is overwritten, because the old key is what leads to the old
    // chain.
    Remove(entity);
    _entries[entity._row] = {&entity, key};
    Link(entity._row);
}

void PrimaryEntityIndex::Remove(const Entity& entity) {
    Entry& entry = _entries[entity._row];
    if (!entry.entity) return;

    int* link = &_buckets[BucketOf(entry.key)];
    while (*link != entity._row) link = &_entries[*link].next;
    *link = entry.next;
    entry.entity = nullptr;
}

void PrimaryEntityIndex::Resize(int rowCapacity) {
    _entries.resize(rowCapacity);
    // The bucket of a key depends on the table size: key 9 is in bucket 1 of 8 but bucket 9 of 16.
    // So all chains are rebuilt.
    _buckets.assign(rowCapacity, none);
    for (int row = 0; row < rowCapacity; ++row) {
        if (_entries[row].entity) Link(row);
    }
}

void PrimaryEntityIndex::Link(int row) {
    _entries[row].next = std::exchange(_buckets[BucketOf(_entries[row].key)], row);
}

}  // namespace Corvane::Engine
