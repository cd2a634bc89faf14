#include "common/behaviours/component_cache.h"

namespace Corvane::Common {

ComponentCache::Entry* ComponentCache::Find(const SceneObject& object, const std::type_info& type) {
    const auto known = _cache.find(object.instanceId());
    if (known == _cache.end()) return nullptr;
    for (Entry& entry : known->second.entries) {
        if (*entry.type == type) return &entry;
    }
    return nullptr;
}

void ComponentCache::Store(const SceneObject& object, const Entry& entry) {
    if (Entry* known = Find(object, *entry.type)) {
        *known = entry;
        return;
    }
    // Every room brings new objects; those of the rooms before can never be asked about again.
    if (_cache.size() >= _sizeAtNextSweep) {
        std::erase_if(_cache, [](const auto& known) { return !known.second.object; });
        _sizeAtNextSweep = 2 * _cache.size() + 64;
    }
    ObjectEntries& known = _cache[object.instanceId()];
    known.object = &object;
    known.entries.push_back(entry);
}

}  // namespace Corvane::Common
