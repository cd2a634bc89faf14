/*
 * Reuses scene objects instead of building new ones. ObjectPoolManager keeps one pool for each
 * template and notes which pool every object it hands out belongs to; Destroy uses that note to
 * send the object back. A returned object waits, inactive, until Instanciate hands it out again,
 * oldest first. Prewarming runs the same path with reserve set.
 */
#include "common/pools/object_pool_manager.h"

#include "common/logging/cvn_logger.h"
#include "engine/scene/scenes.h"

namespace Corvane::Common {

// Has to come before the first Instanciate, which dereferences the template.
void ObjectPool::Set(const Template& source, std::string managerId) {
    _template = &source;
    _managerId = std::move(managerId);
}

// Empty references at the front are dropped first, so a queue that is not empty starts with a
// usable object. Others may still stand further back, and count includes them.
SceneObject& ObjectPool::Instanciate(const Vector3& position, const Quaternion& rotation, bool reserve) {
    while (!_waiting.empty() && !_waiting.front()) _waiting.pop_front();

    // Reserve must skip the waiting objects, or prewarming would take and return the same one over
    // and over. A prewarm of 3 leaves three more waiting and raises the high-water mark by 3.
    if (reserve || _waiting.empty()) {
        ++_highWaterMark;
        SceneObject& instance = Scenes::Instantiate(*_template, position, rotation, &object());
        if (reserve) Recycle(instance);
        return instance;
    }

    // The reference is to the object, not to the queue's entry, so it outlives the pop.
    SceneObject& instance = *_waiting.front();
    _waiting.pop_front();
    // Placed while still inactive, so that it becomes active in its new position. Nothing else is
    // reset here.
    instance.transform().setPosition(position);
    instance.transform().setRotation(rotation);
    instance.setActive(true);
    // Lets behaviours repeat their set-up for each use, as LocalizeLabel does to register for
    // language changes again.
    for (const auto& behaviour : instance.behaviours()) behaviour->RepeatFirstUpdate();
    return instance;
}

// Does not look for the object in the queue: returned twice, it would be handed to two users.
void ObjectPool::Recycle(SceneObject& instance) {
    instance.setActive(false);
    instance.SetParent(&object());
    _waiting.emplace_back(&instance);
}

void ObjectPool::Clear() {
    // The queue is emptied before the loop, so nothing that happens during destruction can change
    // the list being walked. Objects in use are not touched.
    for (const Ref<SceneObject>& instance : std::exchange(_waiting, {})) {
        if (instance) instance->Destroy();
    }
}

ObjectPoolManager::ObjectPoolManager(std::string identifier)
    : _identifier(std::move(identifier)), _root(&Scenes::Create("Object Pool")) {}

SceneObject& ObjectPoolManager::Create(const Template& source, const Vector3& position, const Quaternion& rotation) {
    return Take(source, position, rotation, false);
}

void ObjectPoolManager::Destroy(SceneObject& object) {
    const auto pool = _instance2pool.find(object.instanceId());
    // The pool itself may be gone although the entry remains; its object is then destroyed too.
    if (pool != _instance2pool.end() && pool->second) {
        pool->second->Recycle(object);
    } else {
        object.Destroy();
    }
}

void ObjectPoolManager::Prewarm(const Template& source, int count) {
    for (int i = 0; i < count; ++i) Take(source, {}, {}, true);
}

void ObjectPoolManager::Prewarm(const PrewarmConfig& config) {
    // Starts from empty queues, so that prewarming again does not add to what already waits.
    for (const auto& [id, pool] : _template2pool) pool->Clear();

    // Null when this id is not listed, in which case nothing is made.
    const auto* entries = config.GetPrewarm(_identifier);
    for (std::size_t i = 0; entries && i < entries->size(); ++i) {
        if (const Template* source = (*entries)[i].template_) {
            Prewarm(*source, (*entries)[i].count);
        } else {
            CvnLogger::LogError("Missing prewarm at position " + std::to_string(i));
        }
    }
}

ObjectPool& ObjectPoolManager::GetOrCreatePool(const Template& source) {
    // A new template gets an empty reference here, so one test covers both a first request and a
    // pool that no longer exists.
    Ref<ObjectPool>& pool = _template2pool[source.instanceId()];
    if (!pool) {
        pool = &Scenes::Create(source.name() + " Pool", &*_root).Add<ObjectPool>();
        pool->Set(source, _identifier);
    }
    return *pool;
}

SceneObject& ObjectPoolManager::Take(const Template& source, const Vector3& position, const Quaternion& rotation,
                                     bool reserve) {
    ObjectPool& pool = GetOrCreatePool(source);
    SceneObject& instance = pool.Instanciate(position, rotation, reserve);
    // Noted for reserved objects as well.
    _instance2pool[instance.instanceId()] = &pool;
    return instance;
}

void ObjectPoolInstaller::Fields(FieldList& fields) { fields.Add("id", id); }

void ObjectPoolInstaller::InstallBindings(Container& container) {
    // The objects that it makes may ask for their pool, so it prewarms once it is bound.
    auto binding = container.Bind<IObjectPoolService>(id);
    // Needs a PrewarmConfig in the container, such as PrewarmInstaller binds.
    binding.ToSingle<ObjectPoolManager>(id).Then(
        [](IObjectPoolService& pool, Container& container) { pool.Prewarm(container.Resolve<PrewarmConfig>()); });
    if (id.empty()) binding.AtOnce();
}

}  // namespace Corvane::Common
