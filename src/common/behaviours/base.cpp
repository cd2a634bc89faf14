/*
 * Finds components on first request and keeps the answer, also when it is none, so later calls
 * search no more and a missing collider is logged only once.
 */
#include "common/behaviours/base.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace Corvane::Common {

Collider* Base::colliderCached() {
    if (!_collider) {
        _collider = object().Find<Collider>();
        if (!*_collider) CvnLogger::LogError("No Collider component found in " + object().name());
    }
    return _collider->get();
}

Rigidbody* Base::rigidbodyCached() {
    if (!_rigidbody) _rigidbody = object().Find<Rigidbody>();
    return _rigidbody->get();
}

void Base::DeactivateChildren() {
    // Walks a copy of the list, since switching a child off can run code that changes the
    // children.
    for (SceneObject* child : std::vector(object().children())) child->setActive(false);
}

void Base::requireNotNull(const void* value) const {
    if (!value) CvnLogger::LogError("requireNotNull assertion failed in " + object().name());
}

Base* BaseCache::GetCached(const Collider& collider) { return GetCached(collider.object()); }

Base* BaseCache::GetCached(const SceneObject& sceneObject) {
    const auto [entry, isNew] = _byInstanceId.try_emplace(sceneObject.instanceId());
    // A null stored here counts as known too, so a Base added to the object later is not found.
    if (isNew) entry->second = sceneObject.Find<Base>();
    return entry->second.get();
}

}  // namespace Corvane::Common
