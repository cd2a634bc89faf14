#pragma once

#include <optional>
#include <unordered_map>

#include "common/behaviours/manager.h"

namespace Corvane::Engine {
class Collider;
class Rigidbody;
}  // namespace Corvane::Engine

namespace Corvane::Common {

/// A behaviour that looks its neighbours up once and reports those that are missing.
class Base : public Behaviour {
public:
    Transform& transformCached() const { return transform(); }
    SceneObject& sceneObjectCached() const { return object(); }
    Collider* colliderCached();
    Rigidbody* rigidbodyCached();

    virtual void Deactivate() { object().setActive(false); }
    virtual void DeactivateChildren();

    void requireNotNull(const void* value) const;

    template <class T>
    T* requireComponent() const {
        return Required(object().Find<T>(), " " + TypeName(typeid(T)));
    }

    template <class T>
    T* requireComponentInChildren() const {
        return Required(object().FindInChildren<T>(), "");
    }

    template <class T>
    T& addComponentIfNotPresent() {
        T* present = object().Find<T>();
        return present ? *present : object().Add<T>();
    }

private:
    template <class T>
    T* Required(T* behaviour, const std::string& detail) const {
        if (!behaviour) CvnLogger::LogError("Require component failed in " + object().name() + detail);
        return behaviour;
    }

    std::optional<Ref<Collider>> _collider;
    std::optional<Ref<Rigidbody>> _rigidbody;
};

/// A Base that sets itself up on first use.
class BaseInitializable : public Base {
public:
    virtual void Init() = 0;
};

/// Remembers the Base of each collider and scene object that it is asked about, also that there is none.
class BaseCache : public Manager<BaseCache> {
public:
    Base* GetCached(const Collider& collider);
    Base* GetCached(const SceneObject& sceneObject);

private:
    std::unordered_map<int, Ref<Base>> _byInstanceId;
};

}  // namespace Corvane::Common
