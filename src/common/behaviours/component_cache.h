/*
 * Answers repeated component lookups from a table keyed by the object's instance id, with one
 * entry for each class asked about. A miss goes on to the object's own search, and Store keeps the
 * result for the next call.
 */
#pragma once

#include <unordered_map>
#include <vector>

#include "common/names.h"
#include "engine/injection/container.h"
#include "engine/scene/behaviour.h"

namespace Corvane::Common {

/// Remembers which behaviour of a class a scene object has, also that it has none.
class ComponentCache {
public:
    template <class T>
    T* GetComponent(const SceneObject& object) {
        const Entry* entry = Find(object, typeid(T));
        // An entry with a null behaviour is an answer too and returns null without a new search.
        return entry ? static_cast<T*>(entry->behaviour) : GetAndCacheComponent<T>(object);
    }

    template <class T>
    T* GetAndCacheComponent(const SceneObject& object) {
        T* behaviour = object.Find<T>();
        CacheComponent(object, behaviour);
        return behaviour;
    }

    template <class T>
    void CacheComponent(const SceneObject& object) {
        GetAndCacheComponent<T>(object);
    }

    /// The behaviour is one of that object's own.
    template <class T>
    void CacheComponent(const SceneObject& object, T* behaviour) {
        // T is both the key and the type that the pointer is cast back to, so pass the pointer as
        // the class that will be asked for.
        Store(object, {&typeid(T), behaviour});
    }

private:
    struct Entry {
        const std::type_info* type;
        void* behaviour;
    };

    struct ObjectEntries {
        Ref<const SceneObject> object;
        std::vector<Entry> entries;
    };

    Entry* Find(const SceneObject& object, const std::type_info& type);
    void Store(const SceneObject& object, const Entry& entry);

    std::unordered_map<int, ObjectEntries> _cache;
    // At 0 the first Store sweeps the empty table and sets 64. A sweep that leaves 40 objects sets
    // 2 * 40 + 64 = 144.
    std::size_t _sizeAtNextSweep = 0;
};

class ComponentCacheInstaller : public IInstaller {
public:
    void InstallBindings(Container& container) override { container.Bind<ComponentCache>().ToSingle(); }
};

}  // namespace Corvane::Common
