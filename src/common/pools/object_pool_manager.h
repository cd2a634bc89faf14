#pragma once

#include <deque>
#include <map>
#include <unordered_map>

#include "common/injection/config_installer.h"
#include "common/pools/object_pool_service.h"

namespace Corvane::Common {

/// The objects of one template. Those that wait are inactive children of the pool's object.
class ObjectPool : public Behaviour {
public:
    void Set(const Template& source, std::string managerId);

    const Template& source() const { return *_template; }
    const std::string& managerId() const { return _managerId; }
    /// How many wait.
    int count() const { return static_cast<int>(_waiting.size()); }
    /// How many it has ever made.
    int highWaterMark() const { return _highWaterMark; }

    /// The object that has waited longest, or a new one. With reserve, always a new one, which then waits.
    SceneObject& Instanciate(const Vector3& position, const Quaternion& rotation, bool reserve);
    void Recycle(SceneObject& instance);
    /// Destroys the objects that wait.
    void Clear();
    /// An object's transform. It is part of the object, so there is nothing to look up or keep.
    static Transform& GetTransform(SceneObject& object) { return object.transform(); }

private:
    Ref<const Template> _template;
    std::string _managerId;
    std::deque<Ref<SceneObject>> _waiting;
    int _highWaterMark = 0;
};

/// The pool service of the game: one ObjectPool for each template.
class ObjectPoolManager : public IObjectPoolService {
public:
    explicit ObjectPoolManager(std::string identifier);

    using IObjectPoolService::Create;
    SceneObject& Create(const Template& source, const Vector3& position, const Quaternion& rotation) override;
    /// An object that did not come from here is destroyed outright.
    void Destroy(SceneObject& object) override;
    void Prewarm(const Template& source, int count) override;
    void Prewarm(const PrewarmConfig& config) override;

    ObjectPool& GetOrCreatePool(const Template& source);

private:
    SceneObject& Take(const Template& source, const Vector3& position, const Quaternion& rotation, bool reserve);

    std::string _identifier;
    Ref<SceneObject> _root;
    /// Both by instance id.
    std::map<int, Ref<ObjectPool>> _template2pool;
    std::unordered_map<int, Ref<ObjectPool>> _instance2pool;
};

/// Binds an ObjectPoolManager under its id. The one without an id is built at once, the others on first use.
class ObjectPoolInstaller : public SceneInstaller {
public:
    std::string id;

    void Fields(FieldList& fields) override;
    void InstallBindings(Container& container) override;
};

class PrewarmInstaller : public ConfigInstaller<PrewarmConfig> {};

}  // namespace Corvane::Common
